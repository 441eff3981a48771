/*
 * Writes a fixed height into the ghost's NPCMovement when the player enters.
 */
#include "game/scares/HexmorraUpperFloor.h"

#include "engine/core/Registration.h"
#include "game/antagonists/NPCMovement.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void HexmorraUpperFloor::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    // Replaces the -1 that HexmorraDownFloor writes to the same field; a null reference leaves it
    // alone.
    if (auto* ghost = hexmorraScript.get()) ghost->teleportPositionY = kTeleportHeight;
}

HEX_REGISTER(HexmorraUpperFloor, Behaviour)

}  // namespace game
