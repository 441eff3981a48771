/*
 * Reacts on trigger entry, judging by the other object's tag alone; ten touches bring 100 to 0.
 */
#include "game/health/PlayerHealthNy.h"

#include "engine/core/Registration.h"
#include "engine/physics/Collider.h"

namespace game {

void PlayerHealthNy::onTriggerEnter(hex::Collider& other) {
    if (other.object().compareTag(tags("monsterHand"))) PlayerHealth -= 10;
}

HEX_REGISTER(PlayerHealthNy, Behaviour)

}  // namespace game
