/*
 * A coroutine begun in start() waits out kGoneAfter, then destroys the object this script sits on,
 * with no reference to set.
 */
#include "game/scares/DestroyMonsterHeads.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void DestroyMonsterHeads::start() { startRoutine(destroyHeads()); }

hex::Routine DestroyMonsterHeads::destroyHeads() {
    co_await wait(kGoneAfter);
    steps::destroySelf(*this);
}

HEX_REGISTER(DestroyMonsterHeads, Behaviour)

}  // namespace game
