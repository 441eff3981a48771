/*
 * Does the same as TriggerBabyBedForward through jumpFromBed, but with the right-hand clip and the
 * left and forward triggers.
 */
#include "game/scares/TriggerBabyBedRight.h"

#include "engine/core/Registration.h"
#include "game/scares/BedJump.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void TriggerBabyBedRight::onTriggerEnter(hex::Collider& other) {
    if (steps::enteredBy(other, tags("Player")))
        jumpFromBed(*this, {babyInBed, "Jumpright", soundHolder, triggerLeft, triggerForward});
}

HEX_REGISTER(TriggerBabyBedRight, Behaviour)

}  // namespace game
