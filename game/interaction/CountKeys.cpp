/*
 * Registers an empty behaviour that holds no count of its own.
 */
#include "game/interaction/CountKeys.h"

#include "engine/core/Registration.h"

namespace game {

HEX_REGISTER(CountKeys, Behaviour)

}  // namespace game
