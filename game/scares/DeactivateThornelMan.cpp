/*
 * The player's entry switches `thornelMan` off before moving it to its marker, and leaves
 * PlayerHealth's ghost flags alone.
 */
#include "game/scares/DeactivateThornelMan.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void DeactivateThornelMan::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    steps::setActive(thornelMan, false);
    steps::moveTo(thornelMan, thornelManTeleportPos);
}

HEX_REGISTER(DeactivateThornelMan, Behaviour)

}  // namespace game
