/*
 * Both helpers look a component up through the holder they are given and do nothing when there is
 * none, so a holder without PlayerHealth counts as a player still alive.
 */
#include "game/endings/EndingSteps.h"

#include "game/health/PlayerHealth.h"
#include "game/menus/PressBackButton.h"
#include "game/support/ComponentOn.h"

namespace game::endings {

bool playerIsDead(const hex::Ref<hex::SceneObject>& healthHolder) {
    auto* health = componentOn<PlayerHealth>(healthHolder);
    return health && health->deadPlayer;
}

void holdTheLevel(const hex::Ref<hex::SceneObject>& healthHolder, const hex::Ref<hex::SceneObject>& backKeyHolder) {
    if (auto* health = componentOn<PlayerHealth>(healthHolder)) health->setEnabled(false);
    if (auto* back = componentOn<PressBackButton>(backKeyHolder)) back->setEnabled(false);
}

}  // namespace game::endings
