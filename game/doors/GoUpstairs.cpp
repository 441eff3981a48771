/*
 * Writes its own `kTeleportHeight` to the same NPCMovement field that GoDownStairs sets, so for a
 * shared ghost the volume entered later decides between the two.
 */
#include "game/doors/GoUpstairs.h"

#include "engine/core/Registration.h"
#include "engine/physics/Collider.h"
#include "game/antagonists/NPCMovement.h"

namespace game {

void GoUpstairs::onTriggerEnter(hex::Collider& other) {
    if (!other.object().compareTag(tags("Player"))) return;
    if (auto* ghost = hex::componentOf<NPCMovement>(ghostGirl.get())) ghost->teleportPositionY = kTeleportHeight;
}

HEX_REGISTER(GoUpstairs, Behaviour)

}  // namespace game
