/*
 * Registers an empty behaviour, so that scenes can attach it.
 */
#include "game/atmosphere/Ljudeffecter.h"

#include "engine/core/Registration.h"

namespace game {

HEX_REGISTER(Ljudeffecter, Behaviour)

}  // namespace game
