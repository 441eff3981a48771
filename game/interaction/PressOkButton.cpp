/*
 * Registers a behaviour with no fields or methods of its own.
 */
#include "game/interaction/PressOkButton.h"

#include "engine/core/Registration.h"

namespace game {

HEX_REGISTER(PressOkButton, Behaviour)

}  // namespace game
