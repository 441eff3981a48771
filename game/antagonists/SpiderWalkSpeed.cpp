/*
 * Plays one clip at start, then raises the speed of its state; without an animation it does
 * nothing.
 */
#include "game/antagonists/SpiderWalkSpeed.h"

#include "engine/anim/Animation.h"
#include "engine/core/Registration.h"

namespace game {

void SpiderWalkSpeed::start() {
    auto* anim = getComponent<hex::Animation>();
    if (!anim) return;
    anim->play(kClip);
    if (auto* s = anim->state(kClip)) s->speed = kSpeed;
}

HEX_REGISTER(SpiderWalkSpeed, Behaviour)

}  // namespace game
