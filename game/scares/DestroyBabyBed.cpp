/*
 * Starts the sleep clip, then polls the baby's Animation each frame until a leap plays, and
 * removes this object after a delay.
 */
#include "game/scares/DestroyBabyBed.h"

#include "engine/anim/Animation.h"
#include "engine/core/Registration.h"
#include "game/scares/BedJump.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void DestroyBabyBed::start() { steps::playClip(babyInBed, "Idle", kIdleSpeed); }

void DestroyBabyBed::update() {
    if (babyIsDead) return;
    auto* anim = componentOn<hex::Animation>(babyInBed);
    if (!anim) return;
    for (const char* clip : kBedJumpClips) {
        if (!anim->isPlaying(clip)) continue;
        // Latched before the countdown starts: the leap can still be playing next frame, and would
        // otherwise start another one.
        babyIsDead = true;
        startRoutine(destroyBaby());
        return;
    }
}

hex::Routine DestroyBabyBed::destroyBaby() {
    co_await wait(kGoneAfter);
    steps::destroySelf(*this);
}

HEX_REGISTER(DestroyBabyBed, Behaviour)

}  // namespace game
