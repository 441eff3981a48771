/*
 * Starts a scream routine when the player enters; the routine plays the sound, waits, then removes
 * the trigger.
 */
#include "game/scares/SoundTriggerScream.h"

#include "engine/core/Registration.h"
#include "game/atmosphere/PlaySounds.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void SoundTriggerScream::onTriggerEnter(hex::Collider& other) {
    if (soundOn || !steps::enteredBy(other, tags("Player"))) return;
    startRoutine(scream());
}

hex::Routine SoundTriggerScream::scream() {
    if (auto* bank = componentOn<PlaySounds>(soundHolder)) bank->hexmorraScream();
    // Raised before the wait, so an entry during those 2 s returns early in onTriggerEnter and
    // starts no second scream.
    soundOn = true;
    co_await wait(2.0f);
    steps::destroySelf(*this);
}

HEX_REGISTER(SoundTriggerScream, Behaviour)

}  // namespace game
