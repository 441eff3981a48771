/*
 * Asks the animation about each name in turn and stops at the first that is playing; a count of 0
 * gives false.
 */
#include "game/doors/PlaysAnyOf.h"

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"

namespace game {

bool playsAnyOf(const hex::Component& on, const char* const* clips, size_t count) {
    const auto* anim = on.getComponent<hex::Animation>();
    if (!anim) return false;
    for (size_t i = 0; i < count; ++i)
        if (anim->isPlaying(clips[i])) return true;
    return false;
}

}  // namespace game
