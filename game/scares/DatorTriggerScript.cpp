/*
 * The player's entry starts a coroutine that swaps this object's main texture between the face and
 * black on a timer.
 */
#include "game/scares/DatorTriggerScript.h"

#include "engine/core/Registration.h"
#include "game/atmosphere/PlaySounds.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void DatorTriggerScript::onTriggerEnter(hex::Collider& other) {
    if (steps::enteredBy(other, tags("Player"))) startRoutine(flicker());
}

hex::Routine DatorTriggerScript::flicker() {
    const hex::Ref<hex::SceneObject> self(&object());
    // The sound is optional: with no PlaySounds found, the flicker still runs.
    if (auto* bank = componentOn<PlaySounds>(soundHolder)) bank->screenFace();
    steps::swapMainTexture(self, screen);
    // Each wait counts from the step before, so the swaps fall at about 0, 1.0, 1.05 and 1.1 s.
    co_await wait(1.0f);
    steps::swapMainTexture(self, black);
    co_await wait(0.05f);
    steps::swapMainTexture(self, screen);
    co_await wait(0.05f);
    steps::swapMainTexture(self, black);
    steps::destroy(trigger);
}

HEX_REGISTER(DatorTriggerScript, Behaviour)

}  // namespace game
