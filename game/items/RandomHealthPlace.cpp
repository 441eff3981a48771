/*
 * Registers the empty RandomHealthPlace behaviour, which has no logic of its own.
 */
#include "game/items/RandomHealthPlace.h"

#include "engine/core/Registration.h"

namespace game {

HEX_REGISTER(RandomHealthPlace, Behaviour)

}  // namespace game
