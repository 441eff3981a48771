/*
 * Registers the sign under StageBackSign, which it supplies with a tag and a camera clip.
 */
#include "game/menus/PressBack1.h"

#include "engine/core/Registration.h"

namespace game {

HEX_REGISTER(PressBack1, StageBackSign)

}  // namespace game
