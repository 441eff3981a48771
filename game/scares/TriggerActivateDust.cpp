/*
 * Switches the dust object on when the player enters, then destroys the trigger, so no flag is
 * needed.
 */
#include "game/scares/TriggerActivateDust.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void TriggerActivateDust::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    steps::setActive(dustParticles, true);
    steps::destroySelf(*this);
}

HEX_REGISTER(TriggerActivateDust, Behaviour)

}  // namespace game
