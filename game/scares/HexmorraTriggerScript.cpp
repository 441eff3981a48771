/*
 * The player's entry starts a routine that switches the head on, plays its clip, waits, and
 * switches off both head and volume.
 */
#include "game/scares/HexmorraTriggerScript.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void HexmorraTriggerScript::onTriggerEnter(hex::Collider& other) {
    if (steps::enteredBy(other, tags("Player"))) startRoutine(show());
}

hex::Routine HexmorraTriggerScript::show() {
    // Switched on first, so that the clip starts on an active object.
    steps::setActive(animationHolder, true);
    steps::playClip(animationHolder, "HexmorraHeadAnim2");
    co_await wait(3.0f);
    steps::setActive(animationHolder, false);
    // Switched off and not destroyed, so the volume can be switched on again.
    steps::setActive(trigger, false);
}

HEX_REGISTER(HexmorraTriggerScript, Behaviour)

}  // namespace game
