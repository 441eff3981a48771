/*
 * Slows one animation state on another object and fades into it at start.
 */
#include "game/scares/PlayHandAnimationSlower.h"

#include "engine/anim/Animation.h"
#include "engine/core/Registration.h"
#include "game/support/ComponentOn.h"

namespace game {

void PlayHandAnimationSlower::start() {
    auto* anim = componentOn<hex::Animation>(animationHolder);
    if (!anim) return;
    // Slowed before the fade, so the hands do not begin at full pace; at 0.3, a 3 s clip would
    // last 10 s.
    if (auto* hands = anim->state("BabyHands")) hands->speed = kHandSpeed;
    anim->crossFade("BabyHands");
}

HEX_REGISTER(PlayHandAnimationSlower, Behaviour)

}  // namespace game
