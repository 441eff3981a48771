/*
 * The player's entry starts a routine that plays the sound and clip, waits, then destroys the
 * animated object, leaving the volume in place.
 */
#include "game/scares/HexmorraDoor.h"

#include "engine/core/Registration.h"
#include "game/atmosphere/PlaySounds.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void HexmorraDoor::onTriggerEnter(hex::Collider& other) {
    if (steps::enteredBy(other, tags("Player"))) startRoutine(appear());
}

hex::Routine HexmorraDoor::appear() {
    // A missing bank skips the sound alone; the clip and the removal go on.
    if (auto* bank = componentOn<PlaySounds>(soundHolder)) bank->inDoor();
    steps::playClip(animationHolder);
    co_await wait(1.0f);
    steps::destroy(animationHolder);
}

HEX_REGISTER(HexmorraDoor, Behaviour)

}  // namespace game
