/*
 * Passes the player's entry on to the shared jumpFromBed, giving it this side's clip and the
 * triggers of the other two sides.
 */
#include "game/scares/TriggerBabyBedForward.h"

#include "engine/core/Registration.h"
#include "game/scares/BedJump.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void TriggerBabyBedForward::onTriggerEnter(hex::Collider& other) {
    if (steps::enteredBy(other, tags("Player")))
        jumpFromBed(*this, {babyInBed, "Jumpforward", soundHolder, triggerLeft, triggerRight});
}

HEX_REGISTER(TriggerBabyBedForward, Behaviour)

}  // namespace game
