/*
 * Switches dust on, plays a roof sound and shows a text on the player's first entry.
 */
#include "game/scares/TriggerActivateDustAndText.h"

#include "engine/core/Registration.h"
#include "game/atmosphere/playSoundEffects.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void TriggerActivateDustAndText::onTriggerEnter(hex::Collider& other) {
    if (textshown || !steps::enteredBy(other, tags("Player"))) return;
    steps::setActive(dustParticles, true);
    if (auto* bank = componentOn<playSoundEffects>(soundHolder)) bank->dustRoof1();
    // The volume is not destroyed, so this flag is what stops a repeat. Calling textIsShowing()
    // directly shows the text without setting it.
    textshown = true;
    textIsShowing();
}

void TriggerActivateDustAndText::textIsShowing() { steps::setActive(sheIsPissedText, true); }

HEX_REGISTER(TriggerActivateDustAndText, Behaviour)

}  // namespace game
