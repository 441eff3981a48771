/*
 * The player's entry switches `thornelMan` on and sets PlayerHealth's two ghost flags the opposite
 * way to ActivateBabyAndHexmorra.
 */
#include "game/scares/ActivateThornelMan.h"

#include "engine/core/Registration.h"
#include "game/health/PlayerHealth.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void ActivateThornelMan::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    steps::setActive(thornelMan, true);
    if (auto* health = componentOn<PlayerHealth>(player)) {
        // Both flags are written so that one ghost replaces the other; setting one alone could
        // leave both true.
        health->thornelActive = true;
        health->hexmorraActive = false;
    }
}

HEX_REGISTER(ActivateThornelMan, Behaviour)

}  // namespace game
