#pragma once
// The level's wardrobe (its prefab: body, hinged doors, clips, hiding volume and control) standing at
// the origin facing +z on a floor, a player of the level's size in front of it, the chaser's behaviour
// on a monster that stays switched off (only its flags are looked at), and a flashlight.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/io/SceneLoader.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Light.h"
#include "game/antagonists/AIfollow.h"
#include "game/hiding/gardeOpenClosed.h"
#include "game/hiding/gardeTriggerScript.h"
#include "game/hiding/klickGardeCloseButton.h"
#include "tests/support/BehaviourWorld.h"

namespace hiding_test {

using namespace hex;

class WardrobeWorld : public ::testing::Test {
protected:
    static constexpr Vector3 kInside{0, 0.12f, 0};  // where a player stands hidden, against the back
    static constexpr Vector3 kOutside{0, 0, 1.6f};

    WardrobeWorld() {
        w.floor();
        SceneLoader loader(w.engine(), HEXHOUSE_DATA_DIR);
        LoadReport report;
        body = loader.loadPrefab(w.scene(), "Wardrobe", report);
        EXPECT_TRUE(body && report.ok()) << (report.problems.empty() ? "" : report.problems[0]);
        monster = &w.make("Monster", Vector3(0), [](SceneObject& o) { o.addComponent<game::AIfollow>(); });
        monster->setActive(false);
        chaser = monster->getComponent<game::AIfollow>();
        light = w.make("Flashlight", Vector3(0), [](SceneObject& o) { o.addComponent<Light>(); }).getComponent<Light>();
        doors = body->getComponent<game::gardeOpenClosed>();
        doors->flashlight.reset(light);
        anim = body->getComponent<Animation>();
        control = find("CloseControl");
        button = control->getComponent<game::klickGardeCloseButton>();
        find("Inside")->getComponent<game::gardeTriggerScript>()->monster.reset(monster);
        w.player(kOutside, [](SceneObject& o) {
            auto* m = o.getComponent<CharacterMover>();
            m->radius = 0.32f;
            m->skinWidth = 0.04f;
            m->stepOffset = 0.35f;
        });
        // Held to the floor as gravity would, so it steps up onto the wardrobe's plinth.
        w.everyFrame([this] { w.mover().move({0, -0.05f, 0}); });
        w.frames(2);
    }

    SceneObject* find(const std::string& child) { return w.scene().findPath("Wardrobe/" + child); }
    float doorAngle(const char* door) {
        float y = find(door)->transform().localEulerAngles().y;
        return y > 180 ? y - 360 : y;
    }
    bool walkIn() { return w.walkTo({kInside.x, w.mover().transform().position().y, kInside.z}); }
    bool walkOut() { return w.walkTo({kOutside.x, w.mover().transform().position().y, kOutside.z}); }
    void press() { w.press(*find("CloseControl/Button")); }
    /// The clips sounding at a point in the world now, oldest first.
    std::vector<std::string> sounding() {
        std::vector<std::string> out;
        for (const auto& s : w.engine().system<AudioSystem>()->pointSounds()) out.push_back(s.clip);
        return out;
    }

    hex::test::BehaviourWorld w;
    SceneObject* body = nullptr;
    SceneObject* monster = nullptr;
    SceneObject* control = nullptr;
    game::AIfollow* chaser = nullptr;
    game::gardeOpenClosed* doors = nullptr;
    game::klickGardeCloseButton* button = nullptr;
    Animation* anim = nullptr;
    Light* light = nullptr;
};

}  // namespace hiding_test
