/*
 * Calls the ghost's NPCMovement when a collider with her tag enters.
 */
#include "game/scares/SafeFallScript.h"

#include "engine/core/Registration.h"
#include "game/antagonists/NPCMovement.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void SafeFallScript::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("hexmorra"))) return;
    // The collider is just the check; the ghost sent away is the one in `hexmorraScript`.
    if (auto* ghost = hexmorraScript.get()) ghost->Teleportaway();
}

HEX_REGISTER(SafeFallScript, Behaviour)

}  // namespace game
