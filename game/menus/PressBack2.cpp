/*
 * Registers the notebook's sign under StageBackSign; only its tag and camera clip are its own.
 */
#include "game/menus/PressBack2.h"

#include "engine/core/Registration.h"

namespace game {

HEX_REGISTER(PressBack2, StageBackSign)

}  // namespace game
