/*
 * Registers the empty PickUpObjects behaviour, which has no logic of its own.
 */
#include "game/items/PickUpObjects.h"

#include "engine/core/Registration.h"

namespace game {

HEX_REGISTER(PickUpObjects, Behaviour)

}  // namespace game
