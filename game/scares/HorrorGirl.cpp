/*
 * Registers a component with no fields or behaviour of its own.
 */
#include "game/scares/HorrorGirl.h"

#include "engine/core/Registration.h"

namespace game {

HEX_REGISTER(HorrorGirl, Behaviour)

}  // namespace game
