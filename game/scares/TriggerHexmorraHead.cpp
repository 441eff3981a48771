/*
 * Plays a clip when the player enters and, after a wait, destroys the animated object.
 */
#include "game/scares/TriggerHexmorraHead.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void TriggerHexmorraHead::onTriggerEnter(hex::Collider& other) {
    if (steps::enteredBy(other, tags("Player"))) startRoutine(show());
}

hex::Routine TriggerHexmorraHead::show() {
    steps::playClip(animationHolder, "HexmorraHeadCellar");
    co_await wait(2.0f);
    // Waits for the 2 s above, since destroying the holder earlier would cut its clip short.
    steps::destroy(animationHolder);
}

HEX_REGISTER(TriggerHexmorraHead, Behaviour)

}  // namespace game
