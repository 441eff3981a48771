/*
 * The player's entry switches `hexmorra` off and moves it to its marker; PlayerHealth's ghost
 * flags are not touched here.
 */
#include "game/scares/DeactivateHexmorra.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void DeactivateHexmorra::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    steps::setActive(hexmorra, false);
    steps::moveTo(hexmorra, hexmorraTeleportPos);
}

HEX_REGISTER(DeactivateHexmorra, Behaviour)

}  // namespace game
