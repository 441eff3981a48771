/*
 * Runs one leap for the cot trigger that calls it: clip, thump, then removal of the triggers.
 */
#include "game/scares/BedJump.h"

#include "engine/core/Behaviour.h"
#include "game/atmosphere/playSoundEffects.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void jumpFromBed(hex::Behaviour& trigger, const BedJump& jump) {
    steps::playClip(jump.babyInBed, jump.clip, kBedJumpSpeed);
    if (auto* bank = componentOn<playSoundEffects>(jump.soundHolder)) bank->babyJumpBed();
    steps::destroy(jump.otherTrigger1);
    steps::destroy(jump.otherTrigger2);
    // `jump` only borrows what it names, so the calling trigger goes last, after the final read of
    // it.
    steps::destroySelf(trigger);
}

}  // namespace game
