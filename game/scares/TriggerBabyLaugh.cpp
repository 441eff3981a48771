/*
 * Switches a sound object on when the player enters, then destroys the trigger; no play call is
 * made here.
 */
#include "game/scares/TriggerBabyLaugh.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void TriggerBabyLaugh::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    steps::setActive(soundHolder, true);
    steps::destroySelf(*this);
}

HEX_REGISTER(TriggerBabyLaugh, Behaviour)

}  // namespace game
