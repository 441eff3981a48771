/*
 * Switches the ghost man on when the player enters, then destroys the trigger; nothing here
 * switches him off again.
 */
#include "game/scares/TriggerGhostManSit.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void TriggerGhostManSit::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    steps::setActive(ghostMan, true);
    steps::destroySelf(*this);
}

HEX_REGISTER(TriggerGhostManSit, Behaviour)

}  // namespace game
