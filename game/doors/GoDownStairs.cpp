#include "game/doors/GoDownStairs.h"

#include "engine/core/Registration.h"
#include "engine/physics/Collider.h"
#if __has_include("game/antagonists/NPCMovement.h")
#include "game/antagonists/NPCMovement.h"
#define HEX_HAVE_GHOST 1
#endif

namespace game {

void GoDownStairs::onTriggerEnter(hex::Collider& other) {
    if (!other.object().compareTag(tags("Player"))) return;
#ifdef HEX_HAVE_GHOST
    if (auto* ghost = hex::componentOf<NPCMovement>(ghostGirl.get())) ghost->teleportPositionY = kTeleportHeight;
#endif
}

HEX_REGISTER(GoDownStairs, Behaviour)

}  // namespace game
