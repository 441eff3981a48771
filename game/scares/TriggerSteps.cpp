/*
 * Turns the references a trigger holds into engine calls, resolving each one at the moment its
 * step runs. Switching, destroying, animating and moving go through live(), while a marker, a
 * template or a renderer's holder need only resolve. The steps keep no state of their own, so
 * firing once is up to the calling trigger.
 */
#include "game/scares/TriggerSteps.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/support/ComponentOn.h"
#include "game/support/SoundPlay.h"

namespace game::steps {

namespace {
// An object whose destroy is already asked for is treated as gone, so two steps in one frame cannot
// act on it twice.
hex::SceneObject* live(const hex::Ref<hex::SceneObject>& o) {
    hex::SceneObject* p = o.get();
    return p && !p->destroyPending() ? p : nullptr;
}
}  // namespace

bool enteredBy(const hex::Collider& other, std::string_view tag) { return other.object().tag() == tag; }

void setActive(const hex::Ref<hex::SceneObject>& o, bool on) {
    if (auto* p = live(o)) p->setActive(on);
}

void destroy(const hex::Ref<hex::SceneObject>& o) {
    if (auto* p = live(o)) p->scene().destroy(*p);
}

void destroySelf(hex::Behaviour& self) {
    // A second entry before the object is gone finds the destroy pending and asks for nothing
    // more.
    if (!self.object().destroyPending()) self.scene().destroy(self.object());
}

void playClip(const hex::Ref<hex::SceneObject>& o, std::string_view clip, std::optional<float> speed) {
    auto* p = live(o);
    auto* anim = p ? p->getComponent<hex::Animation>() : nullptr;
    if (!anim) return;
    // The default clip's name is needed even though play() takes none, because the speed below is
    // set on a state found by name.
    const std::string name = clip.empty() ? anim->clip : std::string(clip);
    // Without a state of that name the speed is skipped, and play is still called.
    if (speed)
        if (auto* s = anim->state(name)) s->speed = *speed;
    if (clip.empty())
        anim->play();
    else
        anim->play(name);
}

void playClipAt(hex::Behaviour& self, const hex::Asset<hex::AudioClip>& clip) { sound::atPosition(self, clip); }

void moveTo(const hex::Ref<hex::SceneObject>& o, const hex::Ref<hex::SceneObject>& marker) {
    auto* p = live(o);
    auto* m = marker.get();
    if (p && m) p->transform().setPosition(m->transform().position());
}

void swapMainTexture(const hex::Ref<hex::SceneObject>& rendererHolder, const hex::Asset<hex::Texture>& t) {
    // An empty texture leaves the renderer with the picture it already shows.
    if (!t) return;
    if (auto* r = componentOn<hex::MeshRenderer>(rendererHolder)) r->mainTexture = t;
}

hex::SceneObject* spawn(hex::Behaviour& self, const hex::Ref<hex::SceneObject>& templ, hex::Vector3 position,
                        hex::Quaternion rotation) {
    auto* t = templ.get();
    if (!t) return nullptr;
    return &self.scene().instantiate(*t, position, rotation);
}

}  // namespace game::steps
