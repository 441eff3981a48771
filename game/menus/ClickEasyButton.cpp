/*
 * Forwards the button's press to the inherited press(), with difficulty() answering "easy".
 */
#include "game/menus/ClickEasyButton.h"

#include "engine/core/Registration.h"

namespace game {

void ClickEasyButton::clickEasy() { press(); }

HEX_REGISTER(ClickEasyButton, DifficultyButton)

}  // namespace game
