/*
 * Polls the door's own animation each frame until an opening clip is seen, then latches doorOpen,
 * so the tag is cleared once.
 */
#include "game/hiding/GardeDoorOpen.h"

#include "engine/anim/Animation.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"

namespace game {

void GardeDoorOpen::update() {
    if (doorOpen) return;
    auto* anim = getComponent<hex::Animation>();
    if (!anim || !(anim->isPlaying("openH") || anim->isPlaying("openV"))) return;
    doorOpen = true;
    object().setTag(std::string(tags("Untagged")));
}

HEX_REGISTER(GardeDoorOpen, Behaviour)

}  // namespace game
