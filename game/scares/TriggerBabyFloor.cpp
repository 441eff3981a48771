/*
 * Replaces one set of heads with another when the player enters, removes a second trigger, plays a
 * sound and destroys itself.
 */
#include "game/scares/TriggerBabyFloor.h"

#include "engine/core/Registration.h"
#include "game/atmosphere/playSoundEffects.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void TriggerBabyFloor::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    steps::destroy(Heads2);
    steps::destroy(trigger2);
    steps::setActive(Heads1, true);
    // If the holder has no bank, the swap still stands and only the sound is lost.
    if (auto* bank = componentOn<playSoundEffects>(soundEffectsHolder)) bank->monsterHeads();
    steps::destroySelf(*this);
}

HEX_REGISTER(TriggerBabyFloor, Behaviour)

}  // namespace game
