/*
 * After the tag check, passes itself, the name "Jumpleft" and four of its fields to jumpFromBed,
 * which does the rest.
 */
#include "game/scares/triggerBabyBedLeft.h"

#include "engine/core/Registration.h"
#include "game/scares/BedJump.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void triggerBabyBedLeft::onTriggerEnter(hex::Collider& other) {
    if (steps::enteredBy(other, tags("Player")))
        jumpFromBed(*this, {babyInBed, "Jumpleft", soundHolder, triggerForward, triggerRight});
}

HEX_REGISTER(triggerBabyBedLeft, Behaviour)

}  // namespace game
