// The opening flight of the real level, against the house: the eye keeps clear of every wall, banister,
// door, step and piece of furniture that has a body, all the way, and it ends where the player's eyes
// are once the level has settled, so the hand-over does not jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "tests/support/LevelEngine.h"

using namespace hex;

namespace {

constexpr float kClearance = 0.2f;  // more than the near plane's corners reach, with room for a wobble

const AnimationTrack* track(const AnimationClip& clip, const std::string& path, const std::string& property) {
    for (const AnimationTrack& t : clip.tracks)
        if (t.path == path && t.property == property) return &t;
    return nullptr;
}

/// Distance from a point to a box collider, measured in the world (the box may be turned and scaled).
float distanceTo(const BoxCollider& box, const Vector3& world) {
    const Transform& t = box.object().transform();
    const Vector3 local = t.inverseTransformPoint(world) - box.center;
    const Vector3 half = 0.5f * box.size;
    const Vector3 nearest = glm::clamp(local, -half, half);
    return glm::length(t.transformPoint(nearest + box.center) - world);
}

class IntroFlight : public ::testing::Test {
protected:
    void SetUp() override {
        engine = test::levelEngine(false);
        ASSERT_TRUE(engine);
        rig = engine->scenes().findPath("IntroCamera/Rig");
        ASSERT_TRUE(rig);
        auto* anim = rig->getComponent<Animation>();
        ASSERT_TRUE(anim);
        for (const AnimationClip& c : anim->clips)
            if (c.name == "StartCameraAnim") clip = &c;
        ASSERT_TRUE(clip);
        position = track(*clip, "Eye", "position");
        veil = track(*clip, "Veil", "Image.color.a");
        ASSERT_TRUE(position && veil && track(*clip, "Eye", "euler"));
    }

    /// Where the eye is at `t`: its keys are placed from the rig.
    Vector3 eyeAt(float t) const { return rig->transform().transformPoint(Vector3(position->sample(t))); }

    std::unique_ptr<Engine> engine;
    SceneObject* rig = nullptr;
    const AnimationClip* clip = nullptr;
    const AnimationTrack* position = nullptr;
    const AnimationTrack* veil = nullptr;
};

TEST_F(IntroFlight, LastsTheIntroAndStartsAndEndsUnderCover) {
    EXPECT_FLOAT_EQ(clip->length, 21);
    EXPECT_EQ(clip->wrap, WrapMode::Once);
    EXPECT_NEAR(veil->sample(0).x, 0, 1e-4);  // the level's own fade from black covers the start
    EXPECT_NEAR(veil->sample(21).x, 0, 1e-4);
    // Every track finds what it moves and every event (the creak) a behaviour that answers it.
    const std::vector<std::string> problems = rig->getComponent<Animation>()->problems();
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
    ASSERT_EQ(clip->events.size(), 1u);
    EXPECT_EQ(clip->events[0].function, "creakBelow");
}

TEST_F(IntroFlight, TheEyeKeepsClearOfEverythingSolid) {
    std::vector<const BoxCollider*> solids;
    for (SceneObject* o : engine->scenes().current().objects())
        for (BoxCollider* c : o->getComponents<BoxCollider>())
            if (!c->isTrigger && o->name() != "Player") solids.push_back(c);
    ASSERT_GT(solids.size(), 200u);
    Vector3 last = eyeAt(0);
    int cuts = 0;
    bool cutting = false;
    for (float t = 0; t <= clip->length; t += 1.0f / 120) {
        const Vector3 eye = eyeAt(t);
        // A cut is a jump while the veil is fully down; anywhere else the eye moves at walking pace.
        const bool jump = glm::length(eye - last) > 0.1f;
        if (jump) EXPECT_GT(veil->sample(t).x, 0.99f) << "a jump in plain sight at " << t << " s";
        if (jump && !cutting) ++cuts;
        cutting = jump;
        last = eye;
        const BoxCollider* nearest = nullptr;
        float d = 1e9f;
        for (const BoxCollider* c : solids)
            if (float di = distanceTo(*c, eye); di < d) {
                d = di;
                nearest = c;
            }
        ASSERT_GE(d, kClearance) << "at " << t << " s the eye (" << eye.x << ", " << eye.y << ", " << eye.z
                                 << ") is " << d << " m from " << nearest->object().path();
    }
    EXPECT_EQ(cuts, 2);
}

TEST_F(IntroFlight, EndsInThePlayersEyesAtTheSpawn) {
    auto level = test::levelEngine(true);
    ASSERT_TRUE(level);
    for (int i = 0; i < 30; ++i) level->frame(1.0f / 60);  // the body settles on the hall floor
    SceneObject* eyes = level->scenes().findPath("Player/HeadBob/Main Camera");
    ASSERT_TRUE(eyes);
    const Vector3 end = eyeAt(clip->length);
    EXPECT_LT(glm::length(end - eyes->transform().position()), 0.01f);
    const Vector4 euler = track(*clip, "Eye", "euler")->sample(clip->length);
    const Vector3 forward = eyes->transform().forward();
    EXPECT_NEAR(euler.x, 0, 0.01);
    EXPECT_NEAR(euler.y, std::atan2(forward.x, forward.z) * 180 / 3.14159265f, 0.5);
}

}  // namespace
