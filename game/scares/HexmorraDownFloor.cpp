/*
 * Writes a fixed height into the ghost's NPCMovement when the player enters.
 */
#include "game/scares/HexmorraDownFloor.h"

#include "engine/core/Registration.h"
#include "game/antagonists/NPCMovement.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void HexmorraDownFloor::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    // HexmorraUpperFloor writes the same field, so the last volume passed decides the value.
    if (auto* ghost = hexmorraScript.get()) ghost->teleportPositionY = kTeleportHeight;
}

HEX_REGISTER(HexmorraDownFloor, Behaviour)

}  // namespace game
