/*
 * Switches the ghost on at each entry of the player; the trigger stays, ready for later passes.
 */
#include "game/scares/TriggerHexmorraActive.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void TriggerHexmorraActive::onTriggerEnter(hex::Collider& other) {
    if (steps::enteredBy(other, tags("Player"))) steps::setActive(hexmorra, true);
}

HEX_REGISTER(TriggerHexmorraActive, Behaviour)

}  // namespace game
