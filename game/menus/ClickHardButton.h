#pragma once
#include "game/menus/DifficultyButton.h"

namespace game {

/// The difficulty panel's hard button.
class ClickHardButton : public DifficultyButton {
public:
    HEX_OP(void, clickHard)();

protected:
    const char* difficulty() const override { return "hard"; }
};

}  // namespace game
