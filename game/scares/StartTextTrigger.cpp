/*
 * Shows one of two texts on entry and hides it on exit.
 */
#include "game/scares/StartTextTrigger.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void StartTextTrigger::onTriggerEnter(hex::Collider& other) {
    if (steps::enteredBy(other, tags("Player"))) steps::setActive(chosenText(), true);
}

void StartTextTrigger::onTriggerExit(hex::Collider& other) {
    // The line is picked anew here, so texter has to keep its value between entry and exit.
    if (steps::enteredBy(other, tags("Player"))) steps::setActive(chosenText(), false);
}

HEX_REGISTER(StartTextTrigger, Behaviour)

}  // namespace game
