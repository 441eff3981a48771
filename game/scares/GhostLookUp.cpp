/*
 * The player's entry starts a routine that plays the sound and clip, sets the latch and removes
 * the volume after a wait.
 */
#include "game/scares/GhostLookUp.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void GhostLookUp::onTriggerEnter(hex::Collider& other) {
    if (activated || !steps::enteredBy(other, tags("Player"))) return;
    startRoutine(lookUp());
}

hex::Routine GhostLookUp::lookUp() {
    steps::playClipAt(*this, Ghostljud);
    steps::playClip(ghostanimation, "ghostlookup");
    // Set ahead of the wait, so an entry during the 3 s is turned away in onTriggerEnter.
    activated = true;
    co_await wait(3.0f);
    steps::destroySelf(*this);
}

HEX_REGISTER(GhostLookUp, Behaviour)

}  // namespace game
