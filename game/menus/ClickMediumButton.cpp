/*
 * Hands the press to DifficultyButton::press(), which asks difficulty() for "medium".
 */
#include "game/menus/ClickMediumButton.h"

#include "engine/core/Registration.h"

namespace game {

void ClickMediumButton::clickMedium() { press(); }

HEX_REGISTER(ClickMediumButton, DifficultyButton)

}  // namespace game
