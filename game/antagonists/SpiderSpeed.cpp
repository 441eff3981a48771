/*
 * Changes the playback speed of one clip's state once at start, without playing the clip.
 */
#include "game/antagonists/SpiderSpeed.h"

#include "engine/anim/Animation.h"
#include "engine/core/Registration.h"

namespace game {

void SpiderSpeed::start() {
    if (auto* anim = getComponent<hex::Animation>())
        if (auto* s = anim->state(kClip)) s->speed = kSpeed;
}

HEX_REGISTER(SpiderSpeed, Behaviour)

}  // namespace game
