/*
 * Follows the wardrobe's two door clips by polling them each frame, since other classes start
 * them. What is seen sets the door state, the parts' tags and, together with triggerAktiverad,
 * whether the flashlight is covered. The two sound operations stand apart and change none of that
 * state.
 */
#include "game/hiding/gardeOpenClosed.h"

#include "engine/anim/Animation.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "game/support/SoundPlay.h"

namespace game {

namespace {
void tagGarderob(const hex::Ref<hex::SceneObject>& part) {
    if (auto* p = part.get()) p->setTag(std::string(gardeOpenClosed::tags("garderob")));
}
}  // namespace

hex::Animation* gardeOpenClosed::animation() const { return getComponent<hex::Animation>(); }

void gardeOpenClosed::update() {
    if (hex::Animation* anim = animation()) {
        if (anim->isPlaying(kOpenClip)) closedLast_ = false;
        if (anim->isPlaying(kCloseClip)) closedLast_ = true;
        watchTags(*anim);
    }
    // Runs after closedLast_ is brought up to date, so shut() judges by this frame's clips; it
    // runs even without an animation.
    coverLight();
}

void gardeOpenClosed::watchTags(const hex::Animation& anim) {
    if (!doorOpen && anim.isPlaying(kOpenClip)) {
        doorOpen = true;
        tagGarderob(doorH);
        tagGarderob(doorV);
    }
    // Closing retags the body, but the two door parts only when nobody is inside.
    if (doorOpen && anim.isPlaying(kCloseClip)) {
        doorOpen = false;
        object().setTag(std::string(tags("garderob")));
        if (!triggerAktiverad) {
            tagGarderob(doorH);
            tagGarderob(doorV);
        }
    }
}

void gardeOpenClosed::coverLight() {
    // Only the moments of change touch the light, so the flicker and the outage keep it otherwise.
    const bool cover = triggerAktiverad && shut();
    if (cover == covered_) return;
    covered_ = cover;
    if (auto* light = flashlight.get()) light->setEnabled(!cover);
}

bool gardeOpenClosed::swinging() const {
    const hex::Animation* anim = animation();
    return anim && (anim->isPlaying(kOpenClip) || anim->isPlaying(kCloseClip));
}

// False at first, because closedLast_ is: doors that have not yet played the closing clip do not
// count as shut.
bool gardeOpenClosed::shut() const {
    const hex::Animation* anim = animation();
    return closedLast_ && !(anim && anim->isPlaying(kCloseClip));
}

void gardeOpenClosed::openDoor() { sound::atPosition(*this, gardeDoorOpen); }

void gardeOpenClosed::closeDoor() { sound::atPosition(*this, gardeDoorClosed); }

HEX_REGISTER(gardeOpenClosed, Behaviour)

}  // namespace game
