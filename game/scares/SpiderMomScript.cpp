/*
 * Switches a hidden object on when the player enters, then destroys its own trigger so later
 * passes do nothing.
 */
#include "game/scares/SpiderMomScript.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void SpiderMomScript::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    steps::setActive(spiderMom, true);
    steps::destroySelf(*this);
}

HEX_REGISTER(SpiderMomScript, Behaviour)

}  // namespace game
