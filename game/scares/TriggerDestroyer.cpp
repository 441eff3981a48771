/*
 * Destroys the referenced trigger when the player enters; this volume itself stays in place.
 */
#include "game/scares/TriggerDestroyer.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void TriggerDestroyer::onTriggerEnter(hex::Collider& other) {
    if (steps::enteredBy(other, tags("Player"))) steps::destroy(trigger);
}

HEX_REGISTER(TriggerDestroyer, Behaviour)

}  // namespace game
