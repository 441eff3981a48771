#pragma once
// A room to tap in: the main camera at eye height looking down +z, the dispatcher with its key
// counter, notices and a different sound in every clip field, and tagged boxes in front of the camera
// carrying the clips the dispatcher plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/interaction/CountKey.h"
#include "game/interaction/OpenDoor.h"
#include "tests/support/BehaviourWorld.h"

namespace hex::test {

class TapWorld {
public:
    static constexpr float kEye = 1.6f;

    // Which library clip stands in each sound field.
    struct Sound {
        game::OpenDoor::Clip game::OpenDoor::* field;
        const char* clip;
    };
    static constexpr Sound kSounds[] = {
        {&game::OpenDoor::cellarDoor, "door_creak_1"},
        {&game::OpenDoor::cellarDoorLocked, "door_locked"},
        {&game::OpenDoor::PrisonDoor, "door_creak_2"},
        {&game::OpenDoor::PrisonDoorLocked, "door_slam"},
        {&game::OpenDoor::gardeDoorljud, "cabinet_open"},
        {&game::OpenDoor::Doorljud, "floor_creak"},
        {&game::OpenDoor::DoorljudLong, "dust_fall"},
        {&game::OpenDoor::DoorLockedljud, "light_switch"},
        {&game::OpenDoor::CellarDoorUnLockedljud, "door_unlock"},
        {&game::OpenDoor::PrisonDoorUnLockedljud, "pickup_key"},
        {&game::OpenDoor::HouseDoorLongUnLockedljud, "pickup_item"},
        {&game::OpenDoor::HouseDoorShortUnLockedljud, "bed_thump"},
        {&game::OpenDoor::drawerljud, "drawer_open"},
        {&game::OpenDoor::skafferiljud, "cockroach_scuttle"},
        {&game::OpenDoor::safeDoorljud, "safe_open"},
        {&game::OpenDoor::safeDoorLockedljud, "painting_fall"},
    };

    /// `wire` = false leaves every reference of the dispatcher empty (sounds stay).
    explicit TapWorld(bool wire = true) {
        w.make("Main Camera", {0, kEye, 0}, [](SceneObject& o) {
            o.setTag("MainCamera");
            o.addComponent<Camera>();
        });
        SceneObject& counterHolder = w.make("KeyCounter", Vector3(0), [&](SceneObject& o) {
            keyText = o.addComponent<Text>();
            counter = o.addComponent<game::CountKey>();
            counter->keyText.reset(keyText);
        });
        for (const char* n : {"OneKeyUsed", "DoorLocked", "SafeLocked", "FindOutWhatIsInTheSafe", "KeyPlate"}) {
            notices.push_back(&w.make(n));
            notices.back()->setActive(std::string(n) == "KeyPlate");
        }
        SceneObject& safeBody = w.make("Safe", {0, -20, 0}, [](SceneObject& o) { withClip(o, "OpenSafe"); });
        safe = &safeBody;
        SceneObject& d = w.make("OpenDoor", {0, kEye, 0}, [&](SceneObject& o) {
            source = o.addComponent<AudioSource>();
            dispatcher = o.addComponent<game::OpenDoor>();
            for (const Sound& s : kSounds) dispatcher->*s.field = w.clip(s.clip);
            if (!wire) return;
            dispatcher->keyCounter.reset(&counterHolder);
            dispatcher->oneKeyUsedSkylt.reset(notices[0]);
            dispatcher->doorLockedSkylt.reset(notices[1]);
            dispatcher->SafeLockedSkylt.reset(notices[2]);
            dispatcher->needFindOutWhatInSafeText.reset(notices[3]);
            dispatcher->keyPlate.reset(notices[4]);
            dispatcher->safe.reset(&safeBody);
        });
        (void)d;
        w.frames(1);
    }

    /// A box with the tag, its near face `distance` ahead of the eye (at `sideways`), carrying `clip`.
    SceneObject& door(const std::string& tag, const std::string& clip, float distance, float sideways = 0) {
        SceneObject& o = w.box(tag, {sideways, kEye, distance + 0.05f}, {0.9f, 2.0f, 0.1f}, tag);
        w.add<Animation>(o, [&](Animation& a) { withClip(a, clip); });
        return o;
    }

    /// Where `o` is on the screen.
    Vector2 onScreen(const SceneObject& o) {
        const Vector3 p = Camera::main(w.engine())->worldToScreenPoint(o.transform().position());
        return {p.x, p.y};
    }
    /// A finger put down on the screen point this frame and lifted the next; the checks between see
    /// what the tap did in its own frame.
    void fingerDown(Vector2 at, int finger = 1) { w.engine().input().touchDown(finger, at); }
    void liftAll() {
        for (int f = 1; f <= 4; ++f) w.engine().input().touchUp(f, {0, 0});
        w.frames(1);
    }
    void tap(const SceneObject& o) {
        fingerDown(onScreen(o));
        w.frames(1);
        liftAll();
    }

    std::vector<std::string> sounding() const { return source->oneShotsSounding(); }
    static bool playing(SceneObject& o, const std::string& clip) {
        auto* a = o.getComponent<Animation>();
        return a && a->isPlaying(clip);
    }
    bool shown(const char* notice) {
        SceneObject* o = w.find(notice);
        return o && o->activeSelf();
    }
    static const char* soundOf(game::OpenDoor::Clip game::OpenDoor::* field) {
        for (const Sound& s : kSounds)
            if (s.field == field) return s.clip;
        return "";
    }

    BehaviourWorld w;
    game::OpenDoor* dispatcher = nullptr;
    game::CountKey* counter = nullptr;
    Text* keyText = nullptr;
    AudioSource* source = nullptr;
    SceneObject* safe = nullptr;
    std::vector<SceneObject*> notices;

private:
    static void withClip(Animation& a, const std::string& name) {
        if (name.empty()) return;
        AnimationClip c;
        c.name = name;
        c.length = 1.0f;
        a.addClip(c);
        a.playAutomatically = false;
    }
    static void withClip(SceneObject& o, const std::string& name) { withClip(*o.addComponent<Animation>(), name); }
};

}  // namespace hex::test
