/*
 * Activates a parent object when the player enters, then destroys the trigger, so the parent is
 * woken from here once.
 */
#include "game/scares/TriggerBabyLook.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void TriggerBabyLook::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    steps::setActive(triggerParent, true);
    steps::destroySelf(*this);
}

HEX_REGISTER(TriggerBabyLook, Behaviour)

}  // namespace game
