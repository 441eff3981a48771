#include "game/scares/TriggerBabyBedForward.h"

#include "engine/core/Registration.h"
#include "game/scares/BedJump.h"

namespace game {

void TriggerBabyBedForward::onTriggerEnter(hex::Collider& other) {
    jumpFromBed(*this, other, {babyInBed, "Jumpforward", soundHolder, triggerLeft, triggerRight});
}

HEX_REGISTER(TriggerBabyBedForward, Behaviour)

}  // namespace game
