/*
 * A Player-tagged entry switches `activateHead` on before asking for "HeadAnim2", then destroys
 * the trigger so neither step repeats.
 */
#include "game/scares/triggerMomHead.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void triggerMomHead::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    steps::setActive(activateHead, true);
    steps::playClip(animationHolder, "HeadAnim2");
    steps::destroySelf(*this);
}

HEX_REGISTER(triggerMomHead, Behaviour)

}  // namespace game
