/*
 * The player's entry starts a routine that plays the sound and clip, waits, then destroys the
 * animated object, leaving the volume in place.
 */
#include "game/scares/HexmorraWalk.h"

#include "engine/core/Registration.h"
#include "game/atmosphere/PlaySounds.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void HexmorraWalk::onTriggerEnter(hex::Collider& other) {
    if (steps::enteredBy(other, tags("Player"))) startRoutine(appear());
}

hex::Routine HexmorraWalk::appear() {
    // A missing bank skips the sound alone; the walk and the removal go on.
    if (auto* bank = componentOn<PlaySounds>(soundHolder)) bank->hexmorraWalk();
    steps::playClip(animationHolder, "HexmorraWalk");
    co_await wait(2.0f);
    steps::destroy(animationHolder);
}

HEX_REGISTER(HexmorraWalk, Behaviour)

}  // namespace game
