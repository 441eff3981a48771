/*
 * The player's entry starts a routine that shows the face, waits, hides it, sounds the sting and
 * then destroys this object.
 */
#include "game/scares/FaceScareTrigger.h"

#include "engine/core/Registration.h"
#include "game/atmosphere/PlaySounds.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void FaceScareTrigger::onTriggerEnter(hex::Collider& other) {
    if (steps::enteredBy(other, tags("Player"))) startRoutine(flash());
}

hex::Routine FaceScareTrigger::flash() {
    steps::setActive(hexmorraFace, true);
    co_await wait(0.08f);
    steps::setActive(hexmorraFace, false);
    // A `soundHolder` without a bank costs the sting alone; the trigger still goes.
    if (auto* bank = componentOn<PlaySounds>(soundHolder)) bank->faceScare();
    steps::destroySelf(*this);
}

HEX_REGISTER(FaceScareTrigger, Behaviour)

}  // namespace game
