// The figures as the level will place them: their prefabs load clean, every clip track finds the joint
// it moves, loops close on themselves, the clip events land at the moments they stand for, and the
// posed bodies stand (or hang) where they should over the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/assets/MeshMaker.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/SceneLoader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"

using namespace hex;

namespace {

// These names serve both as the prefabs to load and as the root objects to find afterwards. A name
// added here joins the loading and the clip track test, while the tables for events, heights and
// sight points are kept apart and need their own rows.
const char* const kFigures[] = {"Hexmorra", "Stalker", "ThornelMan", "BabyMonster", "Bigbaby"};

// Every test gets a fresh engine with all the figures standing in one another at the origin, so a
// world y reads as height over the floor and a world z as reach in front of the body. A pose set
// in one test cannot leak into the next.
class FigurePrefabs : public ::testing::Test {
protected:
    void SetUp() override {
        EngineConfig cfg;
        cfg.mode = EngineConfig::Mode::Headless;
        cfg.dataDir = HEXHOUSE_DATA_DIR;
        // Nothing here adds systems or runs a frame, so a clip moves only when a test advances it
        // by hand.
        engine = std::make_unique<Engine>(cfg);
        engine->log().setEcho(false);
        SceneLoader loader(*engine, cfg.dataDir);
        // The loader is copied into the lambda, since SetUp's local is gone once SetUp returns;
        // mutable lets the copy be used through non-const calls.
        engine->scenes().setLoader([this, loader](Scene& scene) mutable {
            for (const char* name : kFigures) {
                LoadReport report;
                SceneObject* o = loader.loadPrefab(scene, name, report);
                // A load problem fails the test without ending the loop, so one run names the
                // problems of all the figures.
                for (const auto& p : report.problems) ADD_FAILURE() << name << ": " << p;
                if (o) o->transform().setPosition({0, 0, 0});
            }
            return true;
        });
        // The loader must be set before this call. It never looks at the scene's name, so
        // "Figures" selects nothing in it.
        ASSERT_TRUE(engine->scenes().loadNow("Figures"));
    }

    SceneObject& figure(const std::string& name) {
        SceneObject* o = engine->scenes().find(name, true);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    SceneObject* below(const std::string& path) { return engine->scenes().findPath(path); }
    // Reaches only the Animation on the figure's root. Joints with an Animation of their own, such
    // as Bigbaby's HandDoor, are reached through below().
    Animation& anim(const std::string& name) { return *figure(name).getComponent<Animation>(); }

    // Lowest and highest world y of every mesh drawn under `root`, in the pose it holds now.
    std::pair<float, float> heightSpan(SceneObject& root) {
        // The span starts inside out, so a figure with nothing drawn returns 1e9 and -1e9 and
        // fails the height checks instead of passing as zero.
        float lo = 1e9f, hi = -1e9f;
        std::vector<SceneObject*> todo{&root};
        while (!todo.empty()) {
            SceneObject* o = todo.back();
            todo.pop_back();
            // Children are queued before the renderer is looked at, because a joint that draws
            // nothing can still carry parts that do.
            for (Transform* c : o->transform().children()) todo.push_back(&c->object());
            auto* r = o->getComponent<MeshRenderer>();
            if (!r) continue;
            auto mesh = assets::makeMesh(r->mesh.name);
            if (!mesh) continue;
            for (const Vector3& p : mesh->positions) {
                // Each vertex goes through the posed transform, so a tilted part counts with its
                // true lowest and highest corner.
                const float y = o->transform().transformPoint(p).y;
                lo = std::min(lo, y);
                hi = std::max(hi, y);
            }
        }
        return {lo, hi};
    }

    // Poses `name` at `time` seconds into `clip` (events between are not fired).
    void pose(const std::string& name, const std::string& clip, float time) {
        Animation& a = anim(name);
        // A failed ASSERT leaves only pose(); the calling test goes on with whatever pose the
        // figure had.
        ASSERT_TRUE(a.play(clip));
        a.state(clip)->setTime(time);
        // A step of zero seconds writes the pose at the time just set onto the joints without
        // moving past it.
        a.advance(0);
    }

    std::unique_ptr<Engine> engine;
};

TEST_F(FigurePrefabs, EveryClipTrackFindsItsJointAndEveryLoopEndsWhereItStarts) {
    for (const char* name : kFigures) {
        std::vector<Animation*> anims;
        // Walks the whole tree, since a figure can hold several Animations, each with its own
        // clips and problems.
        std::vector<SceneObject*> todo{&figure(name)};
        while (!todo.empty()) {
            SceneObject* o = todo.back();
            todo.pop_back();
            for (Transform* c : o->transform().children()) todo.push_back(&c->object());
            if (auto* a = o->getComponent<Animation>()) anims.push_back(a);
        }
        ASSERT_FALSE(anims.empty()) << name;
        for (Animation* a : anims) {
            // The events call behaviours that the level adds; every other problem is a fault here.
            for (const std::string& p : a->problems())
                if (p.find("has that operation") == std::string::npos) ADD_FAILURE() << p;
            for (const AnimationClip& c : a->clips) {
                if (c.wrap != WrapMode::Loop) continue;
                for (const AnimationTrack& t : c.tracks) {
                    // The last key must sit at the clip's very end and, below, equal the first key
                    // exactly; otherwise the joint would jump each time the loop wraps.
                    EXPECT_NEAR(t.keys.back().time, c.length, 1e-4f) << name << " " << c.name << " " << t.path;
                    EXPECT_EQ(t.keys.front().value, t.keys.back().value) << name << " " << c.name << " " << t.path;
                }
            }
        }
    }
}

struct ClipCase {
    const char* figure;
    const char* clip;
    std::vector<std::pair<float, const char*>> events;  // time, function, in order
};

TEST_F(FigurePrefabs, ClipsAreThereUnderTheirNamesWithTheirEventsAtTheirMoments) {
    const ClipCase cases[] = {
        {"Hexmorra", "idle", {}},
        {"Hexmorra", "walk", {}},
        {"Stalker", "idle", {}},
        {"Stalker", "walk", {{0.0f, "step"}, {0.8f, "step"}}},
        {"ThornelMan", "idle", {}},
        {"ThornelMan", "float", {}},
        {"BabyMonster", "idle", {}},
        {"BabyMonster", "walk", {{0.0f, "step"}, {0.696f, "step"}}},
        {"BabyMonster", "crawl", {{0.0f, "step"}, {0.341f, "step"}}},
        {"BabyMonster", "attack", {{0.55f, "attackHit"}}},
        {"BabyMonster", "death", {}},
        {"Bigbaby", "idle", {}},
        {"Bigbaby", "walk", {{0.0f, "step"}, {0.75f, "step"}}},
        {"Bigbaby", "attack", {{0.62f, "attackHit"}}},
        {"Bigbaby", "death", {}},
    };
    for (const ClipCase& c : cases) {
        const AnimationState* s = anim(c.figure).state(c.clip);
        ASSERT_NE(s, nullptr) << c.figure << " has no clip " << c.clip;
        const auto& events = s->clip().events;
        // Stops before the loop when the counts differ, as the loop indexes both lists together.
        // An empty list in the table therefore demands a clip without events.
        ASSERT_EQ(events.size(), c.events.size()) << c.figure << " " << c.clip;
        for (size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].function, c.events[i].second) << c.figure << " " << c.clip;
            EXPECT_NEAR(events[i].time, c.events[i].first, 1e-3f) << c.figure << " " << c.clip;
        }
    }
    // The tall one's hand and head play their own clips, named as the chaser plays them.
    ASSERT_NE(below("Bigbaby/Figure/ArmR/HandDoor"), nullptr);
    EXPECT_NE(below("Bigbaby/Figure/ArmR/HandDoor")->getComponent<Animation>()->state("MonsterHitDoor"), nullptr);
    ASSERT_NE(below("Bigbaby/Figure/Head/HeadLook"), nullptr);
    EXPECT_NE(below("Bigbaby/Figure/Head/HeadLook")->getComponent<Animation>()->state("MonsterHeadLook"), nullptr);
}

TEST_F(FigurePrefabs, TheBiteLandsWhenTheLungeReachesFurthest) {
    for (const char* name : {"BabyMonster", "Bigbaby"}) {
        const std::string mouth = std::string(name) + "/Figure/Head";
        SceneObject* head = below(mouth);
        ASSERT_NE(head, nullptr);
        // The first event is taken as the hit; the clip table above holds both attack clips to
        // exactly one event.
        const float hit = anim(name).state("attack")->clip().events.front().time;
        float bestZ = -1e9f, bestT = 0;
        for (float t = 0; t <= 1.3f; t += 0.01f) {
            pose(name, "attack", t);
            // The point lies 0.2 ahead of the head joint, so nodding the head changes the reach as
            // well as moving it.
            const float z = head->transform().transformPoint({0, 0, 0.2f}).z;
            // Strictly greater keeps the earliest of equal peaks.
            if (z > bestZ) bestZ = z, bestT = t;
        }
        // For BabyMonster, with its hit at 0.55 s, the furthest reach must fall between 0.43 and
        // 0.67 s.
        EXPECT_NEAR(bestT, hit, 0.12f) << name;
        // Back to the clip's start to measure the lunge itself: a tiny twitch peaking near the hit
        // would pass the check above.
        pose(name, "attack", 0);
        EXPECT_GT(bestZ - head->transform().transformPoint({0, 0, 0.2f}).z, 0.1f) << name << " barely moves";
    }
}

TEST_F(FigurePrefabs, TheGirlAndTheRagsHangAboveTheFloorTheOthersStandOnIt) {
    struct Case {
        const char* figure;
        const char* clip;
        // The first two bound the lowest vertex from both sides, while tallest is the least the
        // highest vertex may reach. ThornelMan's lowest point must lie from 0.3 to 0.7 and his top
        // at 2.3 or more.
        float lowest, lowestMax, tallest;  // metres
    };
    const Case cases[] = {
        {"Hexmorra", "idle", 0.03f, 0.12f, 1.35f},  {"Hexmorra", "walk", 0.03f, 0.12f, 1.35f},
        {"Stalker", "idle", -0.02f, 0.02f, 1.85f},  {"ThornelMan", "idle", 0.3f, 0.7f, 2.3f},
        {"BabyMonster", "idle", -0.03f, 0.03f, 0.55f}, {"Bigbaby", "idle", -0.03f, 0.04f, 2.05f},
    };
    for (const Case& c : cases) {
        pose(c.figure, c.clip, 0.3f);
        // Measured from the Figure child, so objects beside it under the root, such as
        // ThornelMan/thornelSkugga, do not count.
        const auto [lo, hi] = heightSpan(*below(std::string(c.figure) + "/Figure"));
        EXPECT_GE(lo, c.lowest) << c.figure << " " << c.clip;
        EXPECT_LE(lo, c.lowestMax) << c.figure << " " << c.clip;
        EXPECT_GE(hi, c.tallest) << c.figure << " " << c.clip;
        // The body collider holds the whole figure's height.
        auto* cap = figure(c.figure).getComponent<CapsuleCollider>();
        ASSERT_NE(cap, nullptr) << c.figure;
        // Only a capsule along y has its top at centre plus half its height. That local sum
        // compares with the world height because the root stands at the origin; with a top at 2.05
        // the capsule must reach at least 1.90.
        if (cap->direction == 1) {
            EXPECT_GE(cap->center.y + cap->height * 0.5f, hi - 0.15f) << c.figure;
        }
    }
}

TEST_F(FigurePrefabs, SightPointsSitInTheFacesAndTheHandCanHitADoor) {
    struct Point {
        const char* path;
        // World heights in the pose the prefab loads with, as no clip is played before these are
        // read.
        float minY, maxY;
    };
    const Point points[] = {
        {"Hexmorra/Figure/Head/EyeRight", 1.25f, 1.5f}, {"Hexmorra/Figure/Head/EyeLeft", 1.25f, 1.5f},
        {"Hexmorra/Figure/Head/LookAt", 1.25f, 1.5f},   {"Stalker/Figure/Head/EyeRight", 1.75f, 1.95f},
        {"ThornelMan/Figure/Head/EyeRight", 2.2f, 2.5f}, {"BabyMonster/Figure/Head/Eye", 0.3f, 0.6f},
        {"Bigbaby/Figure/Head/HeadLook/Eye", 1.9f, 2.3f},
    };
    for (const Point& p : points) {
        SceneObject* o = below(p.path);
        ASSERT_NE(o, nullptr) << p.path;
        const Vector3 w = o->transform().position();
        EXPECT_GE(w.y, p.minY) << p.path;
        EXPECT_LE(w.y, p.maxY) << p.path;
        EXPECT_GT(w.z, 0.0f) << p.path << " is behind the face";
    }
    // The eye that casts the monster's sight ray looks the way the monster faces.
    EXPECT_GT(below("BabyMonster/Figure/Head/Eye")->transform().forward().z, 0.9f);
    ASSERT_NE(below("ThornelMan/thornelSkugga"), nullptr);
    SceneObject* hand = below("Bigbaby/Figure/ArmR/HandDoor/MonsterHand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->tag(), "monsterHandDoor");
    ASSERT_NE(hand->getComponent<BoxCollider>(), nullptr);
    EXPECT_TRUE(hand->getComponent<BoxCollider>()->isTrigger);
    // Hanging, the hand is near the knee; swung, it reaches a door's height in front of the body.
    EXPECT_LT(hand->transform().position().y, 0.8f);
    // The hand swings by HandDoor's own Animation, which pose() cannot reach, so the same play,
    // set time and zero advance are done here directly.
    Animation& swing = *below("Bigbaby/Figure/ArmR/HandDoor")->getComponent<Animation>();
    ASSERT_TRUE(swing.play("MonsterHitDoor"));
    swing.state("MonsterHitDoor")->setTime(0.52f);
    swing.advance(0);
    EXPECT_GT(hand->transform().position().z, 1.0f);
    EXPECT_GT(hand->transform().position().y, 1.2f);
}

}  // namespace
