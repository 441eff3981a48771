/*
 * Writes the lower height to the ghost as the player enters; leaving the volume does not undo it,
 * so the value stays until something else writes the field.
 */
#include "game/doors/GoDownStairs.h"

#include "engine/core/Registration.h"
#include "engine/physics/Collider.h"
#include "game/antagonists/NPCMovement.h"

namespace game {

void GoDownStairs::onTriggerEnter(hex::Collider& other) {
    if (!other.object().compareTag(tags("Player"))) return;
    if (auto* ghost = hex::componentOf<NPCMovement>(ghostGirl.get())) ghost->teleportPositionY = kTeleportHeight;
}

HEX_REGISTER(GoDownStairs, Behaviour)

}  // namespace game
