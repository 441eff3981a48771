/*
 * Starts a routine that waits, then destroys four referenced objects and its own.
 */
#include "game/scares/KAckerlackorDestroy.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

// The count runs from start(), so an object kept off until KackerlackaTrigger enables it counts
// from the scatter.
void KAckerlackorDestroy::start() { startRoutine(clearAway()); }

hex::Routine KAckerlackorDestroy::clearAway() {
    co_await wait(3.0f);
    steps::destroy(Kackerlacka1);
    steps::destroy(Kackerlacka2);
    steps::destroy(Kackerlacka3);
    steps::destroy(Kackerlacka4);
    steps::destroySelf(*this);
}

HEX_REGISTER(KAckerlackorDestroy, Behaviour)

}  // namespace game
