/*
 * Casts one ray along the object's forward each frame and, while the robot is alive, sets its
 * chaser to pursue whatever tagged player the ray hits first. The light then follows the chaser's
 * flag rather than the ray.
 */
#include "game/antagonists/RobotEyes.h"

#include "engine/core/Registration.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "game/antagonists/AIfollow.h"
#include "game/support/ComponentOn.h"

namespace game {

void RobotEyes::update() {
    AIfollow* chaser = componentOn<AIfollow>(seePlayerAlarm);
    hex::RaycastHit hit;
    if (hex::Physics::raycast(engine(), transform().position(), transform().forward(), hit, kSightRayLength) &&
        hit.object && hit.object->compareTag(tags("Player")) && !robotIsDead && chaser) {
        chaser->seePlayer = true;
        chaser->monsterSearch = false;
    }

    // Nothing here clears seePlayer, so the flare outlasts the moment the ray leaves the player.
    if (hex::Light* light = glow.get()) {
        const bool hunting = chaser && chaser->seePlayer && !robotIsDead;
        light->intensity = hex::moveTowards(light->intensity, hunting ? huntGlow : calmGlow, glowChange * time().deltaTime);
    }
}

HEX_REGISTER(RobotEyes, Behaviour)

}  // namespace game
