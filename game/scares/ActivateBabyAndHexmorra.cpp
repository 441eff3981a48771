/*
 * The player's entry switches both objects on, then flips the pair of ghost flags on PlayerHealth.
 */
#include "game/scares/ActivateBabyAndHexmorra.h"

#include "engine/core/Registration.h"
#include "game/health/PlayerHealth.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void ActivateBabyAndHexmorra::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    steps::setActive(baby, true);
    steps::setActive(hexmorra, true);
    // With no PlayerHealth found on `player`, the objects still wake and the flags stay as they
    // were.
    if (auto* health = componentOn<PlayerHealth>(player)) {
        health->thornelActive = false;
        health->hexmorraActive = true;
    }
}

HEX_REGISTER(ActivateBabyAndHexmorra, Behaviour)

}  // namespace game
