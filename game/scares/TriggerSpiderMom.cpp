/*
 * Switches `spiderMom` on when a collider tagged "Player" enters, then destroys the trigger so the
 * scare happens once.
 */
#include "game/scares/TriggerSpiderMom.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void TriggerSpiderMom::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    steps::setActive(spiderMom, true);
    steps::destroySelf(*this);
}

HEX_REGISTER(TriggerSpiderMom, Behaviour)

}  // namespace game
