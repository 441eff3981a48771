/*
 * Plays a slam sound and the door's clip together when the player enters, then destroys the
 * trigger.
 */
#include "game/scares/TriggerDoorSlam.h"

#include "engine/core/Registration.h"
#include "game/atmosphere/PlaySounds.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void TriggerDoorSlam::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    // A missing bank costs only the sound; the clip is still requested.
    if (auto* bank = componentOn<PlaySounds>(soundHolder)) bank->slamDoor();
    steps::playClip(animationHolder, "DoorSlam");
    steps::destroySelf(*this);
}

HEX_REGISTER(TriggerDoorSlam, Behaviour)

}  // namespace game
