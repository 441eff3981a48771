#pragma once
#include "game/menus/DifficultyButton.h"

namespace game {

/// The difficulty panel's easy button.
class ClickEasyButton : public DifficultyButton {
public:
    HEX_OP(void, clickEasy)();

protected:
    const char* difficulty() const override { return "easy"; }
};

}  // namespace game
