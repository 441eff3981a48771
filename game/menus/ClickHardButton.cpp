/*
 * Hands the press to DifficultyButton::press(), which asks difficulty() for "hard".
 */
#include "game/menus/ClickHardButton.h"

#include "engine/core/Registration.h"

namespace game {

void ClickHardButton::clickHard() { press(); }

HEX_REGISTER(ClickHardButton, DifficultyButton)

}  // namespace game
