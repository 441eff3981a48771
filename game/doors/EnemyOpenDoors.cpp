/*
 * On the monster's entry, starts the door's clip and zeroes the agent's speed, which nothing here
 * sets back.
 */
#include "game/doors/EnemyOpenDoors.h"

#include "engine/anim/Animation.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/support/ComponentOn.h"

namespace game {

void EnemyOpenDoors::onTriggerEnter(hex::Collider& other) {
    if (!other.object().compareTag(tags("Enemy"))) return;
    if (auto* anim = componentOn<hex::Animation>(doorAnimation)) anim->play(kOpenClip);
    // Looked up on `enemy`, not on the body that entered, and again whenever the kept reference
    // reads empty.
    if (!navComponent.get()) navComponent.reset(componentOn<hex::NavMeshAgent>(enemy));
    if (auto* agent = navComponent.get()) agent->speed = 0;
}

HEX_REGISTER(EnemyOpenDoors, Behaviour)

}  // namespace game
