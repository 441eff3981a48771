/*
 * The player's entry starts a routine that plays sound and clip, waits, then destroys the
 * painting's head and this object.
 */
#include "game/scares/HeadTavlaTrigger.h"

#include "engine/core/Registration.h"
#include "game/atmosphere/PlaySounds.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void HeadTavlaTrigger::onTriggerEnter(hex::Collider& other) {
    if (steps::enteredBy(other, tags("Player"))) startRoutine(lean());
}

hex::Routine HeadTavlaTrigger::lean() {
    if (auto* bank = componentOn<PlaySounds>(soundHolder)) bank->headTavla();
    steps::playClip(animationHolder, "HeadTavla");
    co_await wait(2.0f);
    steps::destroy(animationHolder);
    // Comes last because the routine belongs to this object; the head has to be dealt with first.
    steps::destroySelf(*this);
}

HEX_REGISTER(HeadTavlaTrigger, Behaviour)

}  // namespace game
