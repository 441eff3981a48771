/*
 * Polls the cabinet's own clip each frame and, once it runs, latches both flags and clears both
 * door tags.
 */
#include "game/hiding/GarderobOpen.h"

#include "engine/anim/Animation.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"

namespace game {

namespace {
// An empty door reference is skipped here; the caller still sets that door's flag.
void untag(const hex::Ref<hex::SceneObject>& door) {
    if (auto* d = door.get()) d->setTag(std::string(GarderobOpen::tags("Untagged")));
}
}  // namespace

void GarderobOpen::update() {
    if (doorVopen && doorHopen) return;
    auto* anim = getComponent<hex::Animation>();
    if (!anim || !anim->isPlaying("openDoor")) return;
    doorVopen = true;
    untag(doorV);
    doorHopen = true;
    untag(doorH);
}

HEX_REGISTER(GarderobOpen, Behaviour)

}  // namespace game
