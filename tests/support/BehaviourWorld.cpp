/*
 * Drives a headless engine one fixed step at a time so that a test can build objects, move a
 * player and touch the screen. Objects are assembled while inactive and switched on when complete.
 * Walking, tapping, dragging and loading all go through frames(), which runs the test's callbacks
 * and then one engine frame, so time passes only when a test asks for it. The player and the
 * canvas are made on first use and then shared by later calls.
 */
#include "tests/support/BehaviourWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"

namespace hex::test {

namespace {

EngineConfig worldConfig() {
    EngineConfig c;
    c.mode = EngineConfig::Mode::Headless;
    c.width = BehaviourWorld::kWidth;
    c.height = BehaviourWorld::kHeight;
    c.fixedFps = BehaviourWorld::kFps;
    c.prefsPath = "";  // settings in memory only
    return c;
}

// Far from the fingers of the harness and the UI drivers.
constexpr int kTapFinger = 7000;

}  // namespace

// The systems are added before the first scene loads, so they exist when its objects appear.
BehaviourWorld::BehaviourWorld() : engine_(worldConfig()) {
    engine_.log().setEcho(false);
    engine_.log().copyTo(&lines_);
    engine_.addSystem(std::make_unique<PhysicsWorld>(engine_));
    engine_.addSystem(std::make_unique<AnimationSystem>(engine_));
    engine_.addSystem(std::make_unique<AudioSystem>(engine_));
    engine_.addSystem(std::make_unique<UiSystem>(engine_));
    // Builders are looked up at load time, so scenes added later are found. An unknown name or an
    // empty builder still counts as loaded and leaves the scene empty, which is how "World" starts
    // out.
    engine_.scenes().setLoader([this](Scene& s) {
        if (auto it = scenes_.find(s.name()); it != scenes_.end() && it->second) it->second(s);
        return true;
    });
    engine_.scenes().loadNow("World");
}

// lines_ is declared after engine_ and so destroyed first; without this the engine could write to
// a dead vector while shutting down.
BehaviourWorld::~BehaviourWorld() { engine_.log().copyTo(nullptr); }

Scene& BehaviourWorld::scene() { return engine_.scenes().current(); }

// An object that was already off stays off afterwards, so this can be used inside the setup of
// make().
void BehaviourWorld::whileInactive(SceneObject& object, const std::function<void()>& fn) {
    const bool wasActive = object.activeSelf();
    if (wasActive) object.setActive(false);
    fn();
    if (wasActive) object.setActive(true);
}

SceneObject& BehaviourWorld::make(const std::string& name, Vector3 position,
                                  const std::function<void(SceneObject&)>& setup, SceneObject* parent) {
    SceneObject& o = scene().createObject(name, parent);
    o.setActive(false);
    o.transform().setPosition(position);
    if (setup) setup(o);
    o.setActive(true);
    return o;
}

Component* BehaviourWorld::add(SceneObject& object, std::string_view typeName) {
    Component* c = nullptr;
    whileInactive(object, [&] { c = object.addComponent(typeName); });
    return c;
}

SceneObject* BehaviourWorld::find(std::string_view name) { return engine_.scenes().find(name, true); }

Asset<AudioClip> BehaviourWorld::clip(const std::string& name) {
    return {name, engine_.assets().find<AudioClip>(name)};
}

SceneObject& BehaviourWorld::box(const std::string& name, Vector3 centre, Vector3 size, const std::string& tag) {
    return make(name, centre, [&](SceneObject& o) {
        if (!tag.empty()) o.setTag(tag);
        o.addComponent<BoxCollider>()->size = size;
    });
}

// The box is placed by its centre, so that lies half the thickness below the top: top 0 puts it at
// -0.1.
SceneObject& BehaviourWorld::floor(const std::string& name, float top, Vector3 centreXZ, const std::string& tag) {
    const Vector3 size{40, 0.2f, 40};
    return box(name, {centreXZ.x, top - size.y / 2, centreXZ.z}, size, tag);
}

SceneObject& BehaviourWorld::trigger(const std::string& name, Vector3 centre, Vector3 size) {
    return make(name, centre, [&](SceneObject& o) {
        auto* c = o.addComponent<BoxCollider>();
        c->size = size;
        c->isTrigger = true;
    });
}

SceneObject& BehaviourWorld::player(Vector3 feet, const std::function<void(SceneObject&)>& setup) {
    // Once there is a player, `feet` and `setup` are ignored.
    if (SceneObject* p = player_.get()) return *p;
    SceneObject& p = make("Player", feet, [&](SceneObject& o) {
        o.setTag("Player");
        auto* m = o.addComponent<CharacterMover>();
        m->height = 1.8f;
        m->radius = 0.4f;
        // Half the height, so the object's own position is at the feet.
        m->center = Vector3(0, 0.9f, 0);
        if (setup) setup(o);
    });
    player_.reset(&p);
    return p;
}

// Makes the player at the origin if there is none yet.
CharacterMover& BehaviourWorld::mover() { return *player().getComponent<CharacterMover>(); }

bool BehaviourWorld::walkTo(Vector3 point) {
    CharacterMover& m = mover();
    // About 0.033 m a frame, so a walk of 3 m takes 90 frames.
    const float step = 2.0f / kFps;
    for (int guard = 0; guard < 100000; ++guard) {
        const Vector3 at = m.transform().position();
        Vector3 d = point - at;
        d.y = 0;
        const float left = glm::length(d);
        if (left < 1e-3f) break;
        const Vector3 before = at;
        frames(1);
        // The last move covers just the rest of the way, so the walk does not overshoot.
        m.move(left <= step ? d : d * (step / left));
        // Less than a twentieth of a step, about 1.7 mm, counts as blocked. The last short move is
        // exempt, because it may be that small without any wall.
        if (glm::length(m.transform().position() - before) < step * 0.05f && left > step) {
            frames(2);
            return false;  // blocked
        }
    }
    frames(2);
    // Measured again after the closing frames and without height: the player must be within 1 cm
    // of the point.
    Vector3 d = point - m.transform().position();
    d.y = 0;
    return glm::length(d) < 0.01f;
}

bool BehaviourWorld::enter(SceneObject& volume) {
    const Vector3 centre = volume.transform().position();
    return walkTo({centre.x, mover().transform().position().y, centre.z});
}

void BehaviourWorld::frames(int n) {
    for (int i = 0; i < n; ++i) {
        for (auto& fn : perFrame_) fn();
        engine_.frame(1.0f / kFps);
    }
}

// Rounded to the nearest frame: 1.5 s gives 90, while 0.005 s gives none.
void BehaviourWorld::advance(float seconds) { frames(static_cast<int>(std::lround(seconds * kFps))); }

SceneObject& BehaviourWorld::canvas() {
    if (SceneObject* c = canvas_.get()) return *c;
    SceneObject& c = make("Canvas", Vector3(0), [](SceneObject& o) {
        o.addComponent<RectTransform>();
        o.addComponent<Canvas>();
    });
    canvas_.reset(&c);
    return c;
}

SceneObject& BehaviourWorld::element(const std::string& name, Vector2 centre, Vector2 size, SceneObject* parent) {
    return make(name, Vector3(0), [&](SceneObject& o) {
        auto* rt = o.addComponent<RectTransform>();
        rt->anchoredPosition = centre;
        rt->sizeDelta = size;
    }, parent ? parent : &canvas());
}

// Each state gets a frame of its own, so the engine sees the finger down before it sees it lifted.
void BehaviourWorld::tap(Vector2 screen) {
    engine_.input().touchDown(kTapFinger, screen);
    frames(1);
    engine_.input().touchUp(kTapFinger, screen);
    frames(1);
}

void BehaviourWorld::drag(Vector2 from, Vector2 to, float seconds) {
    // At least one move, even for zero seconds. A drag of 0.2 s makes 12 moves and takes 14 frames
    // with the touch and the lift; the last move lands on `to`.
    const int moves = std::max(1, static_cast<int>(std::lround(seconds * kFps)));
    engine_.input().touchDown(kTapFinger, from);
    frames(1);
    for (int i = 1; i <= moves; ++i) {
        engine_.input().touchMove(kTapFinger, from + (to - from) * (static_cast<float>(i) / moves));
        frames(1);
    }
    engine_.input().touchUp(kTapFinger, to);
    frames(1);
}

void BehaviourWorld::press(SceneObject& target) {
    std::string error;
    // A failed press is recorded with its reason, but the test carries on.
    EXPECT_TRUE(pressElement(engine_, target, error)) << error;
    frames(2);
}

bool BehaviourWorld::logged(std::string_view text) const {
    for (const auto& line : lines_)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

void BehaviourWorld::addScene(const std::string& name, std::function<void(Scene&)> build) {
    // A second builder under the same name replaces the first and takes effect at the next load.
    scenes_[name] = std::move(build);
}

bool BehaviourWorld::load(const std::string& name) {
    const bool ok = engine_.scenes().loadNow(name);
    // Runs even after a failed load; the result returned is that of the load.
    frames(1);  // starts of the new objects run
    return ok;
}

}  // namespace hex::test
