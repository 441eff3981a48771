/*
 * Looks up the chaser component on the given object and writes the hiding flag straight into it.
 */
#include "game/hiding/ChaserFlag.h"

#include "engine/core/SceneObject.h"
#include "game/antagonists/AIfollow.h"

namespace game::hiding {

void setPlayerHiding(const hex::Ref<hex::SceneObject>& monster, bool hiding) {
    if (auto* chaser = hex::componentOf<AIfollow>(monster.get())) chaser->playerHiding = hiding;
}

}  // namespace game::hiding
