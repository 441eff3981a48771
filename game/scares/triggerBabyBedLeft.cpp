#include "game/scares/triggerBabyBedLeft.h"

#include "engine/core/Registration.h"
#include "game/scares/BedJump.h"

namespace game {

void triggerBabyBedLeft::onTriggerEnter(hex::Collider& other) {
    jumpFromBed(*this, other, {babyInBed, "Jumpleft", soundHolder, triggerForward, triggerRight});
}

HEX_REGISTER(triggerBabyBedLeft, Behaviour)

}  // namespace game
