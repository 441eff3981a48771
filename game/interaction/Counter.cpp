/*
 * Registers a behaviour whose one routine ends without a single wait.
 */
#include "game/interaction/Counter.h"

#include "engine/core/Registration.h"

namespace game {

hex::Routine Counter::goTokeyLocker() { co_return; }

HEX_REGISTER(Counter, Behaviour)

}  // namespace game
