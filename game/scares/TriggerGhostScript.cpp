/*
 * Spawns a ghost and plays its sound when the player enters, then destroys the trigger.
 */
#include "game/scares/TriggerGhostScript.h"

#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void TriggerGhostScript::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    // With no spawnPoint nothing is spawned, yet the sound still plays and the trigger is used up.
    if (hex::SceneObject* at = spawnPoint.get())
        steps::spawn(*this, ghostObject, at->transform().position(), transform().rotation());
    steps::playClipAt(*this, Ghostljud);
    steps::destroySelf(*this);
}

HEX_REGISTER(TriggerGhostScript, Behaviour)

}  // namespace game
