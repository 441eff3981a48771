#pragma once
#include "game/menus/DifficultyButton.h"

namespace game {

/// The difficulty panel's medium button.
class ClickMediumButton : public DifficultyButton {
public:
    HEX_OP(void, clickMedium)();

protected:
    const char* difficulty() const override { return "medium"; }
};

}  // namespace game
