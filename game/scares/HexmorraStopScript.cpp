/*
 * When the player enters, switches one object off and calls the ghost's NPCMovement directly.
 */
#include "game/scares/HexmorraStopScript.h"

#include "engine/core/Registration.h"
#include "game/antagonists/NPCMovement.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void HexmorraStopScript::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    steps::setActive(hexmorraActive, false);
    // The ghost has a reference of its own, apart from `hexmorraActive`; if it is null, the call
    // is skipped.
    if (auto* ghost = hexmorraScript.get()) ghost->Teleportaway();
}

HEX_REGISTER(HexmorraStopScript, Behaviour)

}  // namespace game
