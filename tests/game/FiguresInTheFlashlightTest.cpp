// The figures as the player first sees them: in the real level's ground-floor hall, drawn offscreen
// with the level's own flashlight, ambient and fog, each one standing 3 m and 10 m down the hall. A
// figure reads when most of it stands out from what is behind it: each is drawn once with the figure
// and once without, and the pixels that change by more than a glance would miss are counted against
// the pixels it covers at all. A figure gone dark, a flashlight that no longer reaches down the hall,
// or fog that swallows it shows here as a figure that is only a faint shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"

using namespace hex;

namespace {

const Vector3 kEyeAt(51.45f, 1.62f, 1.6f);  // the player's eye at the front door, looking down the hall (+z)

class FiguresInTheFlashlight : public ::testing::Test {
protected:
    void SetUp() override {
        EngineConfig cfg;
        cfg.mode = EngineConfig::Mode::Offscreen;
        cfg.width = 640;
        cfg.height = 360;
        cfg.dataDir = HEXHOUSE_DATA_DIR;
        engine = std::make_unique<Engine>(cfg);
        engine->log().setEcho(false);
        engine->addSystem(std::make_unique<RenderSystem>(*engine));
        render = engine->system<RenderSystem>();
        if (!render->drawing()) GTEST_SKIP() << "no offscreen GL here: " << render->startError();
        SceneLoader::install(*engine, cfg.dataDir);
        ASSERT_TRUE(engine->scenes().loadNow("Scen"));
        SceneLoader loader(*engine, cfg.dataDir);
        for (const char* name : {"Hexmorra", "Stalker", "ThornelMan"}) {
            LoadReport report;
            SceneObject* o = loader.loadPrefab(engine->scenes().current(), name, report);
            ASSERT_NE(o, nullptr) << name;
            for (const auto& p : report.problems) ADD_FAILURE() << name << ": " << p;
            o->setActive(false);
            figures[name] = o;  // the level's own stalkers share these names; these are the bare models
        }
        // The player's own eye and flashlight, lifted off the body so nothing walks, falls or bobs: a
        // camera and a light with the level's settings, where the player's head is at the front door.
        SceneObject* head = engine->scenes().findPath("Player/HeadBob/Main Camera");
        SceneObject* torch = engine->scenes().findPath("Player/HeadBob/Main Camera/Flashlight");
        ASSERT_TRUE(head && torch);
        const Camera& levelEye = *head->getComponent<Camera>();
        const Light& levelLight = *torch->getComponent<Light>();
        SceneObject& eye = engine->scenes().current().createObject("Eye");
        eye.setTag("MainCamera");
        eye.transform().setPosition(kEyeAt);
        auto* camera = eye.addComponent<Camera>();
        camera->fieldOfView = levelEye.fieldOfView;
        camera->nearClipPlane = levelEye.nearClipPlane;
        camera->farClipPlane = levelEye.farClipPlane;
        camera->backgroundColor = levelEye.backgroundColor;
        SceneObject& beam = engine->scenes().current().createObject("Beam", &eye);
        beam.transform().setLocalPosition(torch->transform().localPosition());
        auto* light = beam.addComponent<Light>();
        light->type = levelLight.type;
        light->color = levelLight.color;
        light->intensity = levelLight.intensity;
        light->range = levelLight.range;
        light->spotAngle = levelLight.spotAngle;
        light->spotSoftness = levelLight.spotSoftness;
        light->shadows = levelLight.shadows;
        engine->scenes().find("Player")->setActive(false);
        frame();
    }

    std::vector<uint8_t> frame() {
        engine->frame(1.0f / 60);
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(render->readPixels(rgba, w, h));
        return rgba;
    }

    // Pixels the figure covers at all, and those where it differs from the empty hall by more than
    // `glance` (on 0..255, the largest channel).
    std::pair<int, int> standsOut(const std::string& name, float distance, int glance) {
        SceneObject* figure = figures.at(name);
        figure->transform().setPosition({kEyeAt.x, 0, kEyeAt.z + distance});
        figure->transform().setEulerAngles({0, 180, 0});
        figure->setActive(true);
        const std::vector<uint8_t> with = frame();
        figure->setActive(false);
        const std::vector<uint8_t> without = frame();
        int covered = 0, seen = 0;
        for (size_t i = 0; i + 3 < with.size() && i + 3 < without.size(); i += 4) {
            int most = 0;
            for (size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(int(with[i + c]) - int(without[i + c])));
            covered += most > 0;
            seen += most > glance;
        }
        return {covered, seen};
    }

    std::unique_ptr<Engine> engine;
    RenderSystem* render = nullptr;
    std::map<std::string, SceneObject*> figures;
};

TEST_F(FiguresInTheFlashlight, EachFigureStandsOutOfTheHallAtThreeAndAtTenMetres) {
    struct Case {
        const char* figure;
        float distance;
        float share;  // of its pixels that must stand out
    };
    // Her dress carries the girl; the gaunt man's black suit may sink into the dark at 10 m, but his
    // face, shirt and hands must not; the rag figure's shadow on the floor counts as covered and seldom
    // stands out. With the flashlight's old 8 m reach the man and the rags at 10 m had none at all.
    const Case cases[] = {
        {"Hexmorra", 3, 0.7f},  {"Hexmorra", 10, 0.65f},  {"Stalker", 3, 0.5f},
        {"Stalker", 10, 0.04f}, {"ThornelMan", 3, 0.65f}, {"ThornelMan", 10, 0.25f},
    };
    const int glance = 12;  // out of 255: less is a shape only a patient eye finds in the dark
    for (const Case& c : cases) {
        const auto [covered, seen] = standsOut(c.figure, c.distance, glance);
        ASSERT_GT(covered, 40) << c.figure << " at " << c.distance << " m is not in the frame";
        const float share = float(seen) / float(covered);
        EXPECT_GE(share, c.share) << c.figure << " at " << c.distance << " m: " << seen << " of " << covered
                                  << " pixels stand out";
    }
}

}  // namespace
