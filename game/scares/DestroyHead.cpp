/*
 * A coroutine begun in start() waits out kGoneAfter, then destroys the referenced `head` rather
 * than its own object.
 */
#include "game/scares/DestroyHead.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void DestroyHead::start() { startRoutine(destroyHead()); }

hex::Routine DestroyHead::destroyHead() {
    co_await wait(kGoneAfter);
    steps::destroy(head);
}

HEX_REGISTER(DestroyHead, Behaviour)

}  // namespace game
