/*
 * Switches two objects on when the player enters and keeps no state; HexmorraStopScript is the
 * counterpart for the stalking object.
 */
#include "game/scares/HexmorraStartScript.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void HexmorraStartScript::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    steps::setActive(hexmorraActive, true);
    steps::setActive(hexmorraVisible, true);
}

HEX_REGISTER(HexmorraStartScript, Behaviour)

}  // namespace game
