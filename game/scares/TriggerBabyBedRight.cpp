#include "game/scares/TriggerBabyBedRight.h"

#include "engine/core/Registration.h"
#include "game/scares/BedJump.h"

namespace game {

void TriggerBabyBedRight::onTriggerEnter(hex::Collider& other) {
    jumpFromBed(*this, other, {babyInBed, "Jumpright", soundHolder, triggerLeft, triggerForward});
}

HEX_REGISTER(TriggerBabyBedRight, Behaviour)

}  // namespace game
