#pragma once
// A small world for testing one behaviour (or a few) without loading the level: a bare engine with the
// clock, physics, animation, silent sound and the interface, an empty scene, and settings kept in
// memory. Frames run at the fixed step of headless runs (60 per second). For what the player sees in
// the real house, write a scripted run (tests/scenes/) instead.
//
//   hex::test::BehaviourWorld w;
//   auto& zone = w.trigger("Zone", {0, 1, 5}, {2, 2, 2});
//   auto* door = w.add<game::Door>(zone, [&](game::Door& d) { d.speed = 2; });  // set before it wakes
//   w.player({0, 0, 0});
//   w.enter(zone);                   // walks the "Player" in; the physics reports the entry
//   w.advance(1.5f);                 // seconds at the fixed step
//   w.tap({640, 360});  w.press(*w.find("Play"));  w.drag({600, 200}, {600, 320}, 0.2f);
//   EXPECT_TRUE(w.logged("door: open"));
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace hex {
class CharacterMover;
}

namespace hex::test {

class BehaviourWorld {
public:
    static constexpr float kFps = 60;
    static constexpr int kWidth = 1280, kHeight = 720;

    BehaviourWorld();
    ~BehaviourWorld();
    BehaviourWorld(const BehaviourWorld&) = delete;
    BehaviourWorld& operator=(const BehaviourWorld&) = delete;

    Engine& engine() { return engine_; }
    Scene& scene();

    // ---- objects ----
    /// An active object at `position`; `setup` runs while it is still inactive (add components, set
    /// fields), so nothing wakes before it is complete.
    SceneObject& make(const std::string& name, Vector3 position = Vector3(0),
                      const std::function<void(SceneObject&)>& setup = nullptr, SceneObject* parent = nullptr);
    /// Adds a component by type; `setup` fills its fields before it wakes (the object is switched off
    /// for that moment when it is active).
    template <class T>
    T* add(SceneObject& object, const std::function<void(T&)>& setup = nullptr) {
        T* c = nullptr;
        whileInactive(object, [&] {
            c = object.addComponent<T>();
            if (c && setup) setup(*c);
        });
        return c;
    }
    /// The same by registered class name (a scene file's "type"); nullptr for an unknown name.
    Component* add(SceneObject& object, std::string_view typeName);
    /// First object of that name in the kept objects and the current scene.
    SceneObject* find(std::string_view name);
    /// A clip of the sound library, as a scene field naming it would hold it.
    Asset<AudioClip> clip(const std::string& name);

    // ---- physics ----
    /// A solid box; its name and tag are what ground probes read ("Wood", "Concrete", ...).
    SceneObject& box(const std::string& name, Vector3 centre, Vector3 size, const std::string& tag = "");
    /// A floor slab whose top is at height `top`, 40 by 40 m.
    SceneObject& floor(const std::string& name = "Floor", float top = 0, Vector3 centreXZ = Vector3(0),
                       const std::string& tag = "");
    /// A trigger volume.
    SceneObject& trigger(const std::string& name, Vector3 centre, Vector3 size);
    /// The object named and tagged "Player" with a character mover (1.8 m tall), feet at `feet`; later
    /// calls return the same player. `setup` as for make().
    SceneObject& player(Vector3 feet = Vector3(0), const std::function<void(SceneObject&)>& setup = nullptr);
    CharacterMover& mover();
    /// Walks the player's mover at 2 m/s to `point` (height kept), frame by frame, then lets two more
    /// frames run so every report of the way has come in. False if a wall stopped it.
    bool walkTo(Vector3 point);
    /// Walks the player to the middle of a trigger volume: its enter reports go out through the physics.
    bool enter(SceneObject& volume);

    // ---- time ----
    /// Runs `n` frames at the fixed step (the callbacks of everyFrame() first in each).
    void frames(int n);
    /// Runs the frames of `seconds` of real time at the fixed step.
    void advance(float seconds);
    /// Something a test needs done before every frame (holding a key, pressing the mover down).
    void everyFrame(std::function<void()> fn) { perFrame_.push_back(std::move(fn)); }

    // ---- touches and the interface ----
    /// A screen-space canvas over the whole screen (made on first use).
    SceneObject& canvas();
    /// A rectangle on the canvas (or inside `parent`), centre relative to its parent's pivot.
    SceneObject& element(const std::string& name, Vector2 centre, Vector2 size, SceneObject* parent = nullptr);
    /// A finger down and up at a screen point (pixels from the lower left); returns after the frame
    /// that reported the lift.
    void tap(Vector2 screen);
    /// A finger put down at `from`, moved in a straight line to `to` over `seconds` (one move a frame)
    /// and lifted there; returns after the frame that reported the lift.
    void drag(Vector2 from, Vector2 to, float seconds);
    /// A tap at the centre of a UI element through the real pointer path; fails the test when
    /// something covers it.
    void press(SceneObject& element);

    // ---- the log ----
    /// Every line written so far, with its "warning: " or "error: " prefix.
    const std::vector<std::string>& lines() const { return lines_; }
    /// Whether some line contains `text`.
    bool logged(std::string_view text) const;

    // ---- scenes ----
    /// Names a scene that load() can build: `build` fills it with objects.
    void addScene(const std::string& name, std::function<void(Scene&)> build);
    /// Loads a named scene now (an unknown name loads an empty scene).
    bool load(const std::string& name);

private:
    void whileInactive(SceneObject& object, const std::function<void()>& fn);

    Engine engine_;
    std::vector<std::string> lines_;
    std::map<std::string, std::function<void(Scene&)>> scenes_;
    std::vector<std::function<void()>> perFrame_;
    Ref<SceneObject> player_, canvas_;
};

}  // namespace hex::test
