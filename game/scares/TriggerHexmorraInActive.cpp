/*
 * Counterpart of TriggerHexmorraActive: switches the ghost off at each entry of the player and
 * stays in place.
 */
#include "game/scares/TriggerHexmorraInActive.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void TriggerHexmorraInActive::onTriggerEnter(hex::Collider& other) {
    if (steps::enteredBy(other, tags("Player"))) steps::setActive(hexmorra, false);
}

HEX_REGISTER(TriggerHexmorraInActive, Behaviour)

}  // namespace game
