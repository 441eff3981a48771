// The cellar's spiders as the level has them: each runner's round starts at once half again as fast as
// made, and the legs scuttle at twice their clip's pace; a leg clip that is not played stays still.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/io/SceneLoader.h"
#include "game/antagonists/SpiderSpeed.h"
#include "game/antagonists/SpiderWalkSpeed.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

// Loads the spiders through a scene, lets a second pass and checks every runner together with the
// spider under it. Speed and playing state are read from separate Animation components, one on the
// runner for its round and one on its child for the legs.
TEST(SpiderSpeeds, RunnersRunTheirRoundsAtOneAndAHalfAndTheirLegsAtTwice) {
    BehaviourWorld w;
    SceneLoader loader(w.engine(), HEXHOUSE_DATA_DIR);
    LoadReport report;
    // Built as a scene load builds it: every object complete before it wakes.
    w.addScene("Cellar", [&](Scene& s) { loader.loadPrefab(s, "CellarSpiders", report); });
    ASSERT_TRUE(w.load("Cellar"));
    SceneObject* spiders = w.find("CellarSpiders");
    ASSERT_TRUE(spiders && report.ok()) << (report.problems.empty() ? "" : report.problems[0]);
    // Guards the loop below, which would pass without checking anything if the prefab had no
    // children.
    ASSERT_GE(spiders->transform().childCount(), 3);
    w.advance(1);
    for (int i = 0; i < spiders->transform().childCount(); ++i) {
        SceneObject& runner = spiders->transform().child(i)->object();
        SCOPED_TRACE(runner.name());
        auto* run = runner.getComponent<Animation>();
        ASSERT_TRUE(runner.getComponent<game::SpiderWalkSpeed>());
        EXPECT_TRUE(run->isPlaying("SpiderMove"));
        EXPECT_FLOAT_EQ(run->state("SpiderMove")->speed, 1.5f);
        // One second at 1.5 puts the clip at 1.5 s. This also catches a speed set late: a tenth of
        // a second spent at speed 1 would use up the whole 0.05 allowance.
        EXPECT_NEAR(run->state("SpiderMove")->time(), 1.5f, 0.05f);
        SceneObject& spider = runner.transform().find("Spider")->object();
        auto* legs = spider.getComponent<Animation>();
        ASSERT_TRUE(spider.getComponent<game::SpiderSpeed>());
        EXPECT_TRUE(legs->isPlaying("walk"));
        EXPECT_FLOAT_EQ(legs->state("walk")->speed, 2);
    }
}

// Puts both clips on one object, so a behaviour that touches the wrong one is caught.
TEST(SpiderSpeeds, EachSpeedsItsOwnClipAndOnlyTheRunStartsIt) {
    struct Case {
        const char* behaviour;
        const char* clip;
        float speed;
        bool playing;
    };
    for (Case c : {Case{"SpiderWalkSpeed", "SpiderMove", 1.5f, true}, Case{"SpiderSpeed", "walk", 2, false}}) {
        SCOPED_TRACE(c.behaviour);
        BehaviourWorld w;
        Animation* anim = nullptr;
        w.make("Spider", {}, [&](SceneObject& o) {
            anim = o.addComponent<Animation>();
            // With automatic play off, a clip can only be running because the behaviour started
            // it.
            anim->playAutomatically = false;
            for (const char* name : {"SpiderMove", "walk"}) {
                AnimationClip clip;
                clip.name = name;
                clip.length = 1;
                clip.wrap = WrapMode::Loop;
                clip.serial = AnimationClip::newSerial();
                anim->addClip(clip);
            }
            // Added by name, so one table can drive both behaviour types.
            o.addComponent(c.behaviour);
        });
        w.frames(1);
        EXPECT_FLOAT_EQ(anim->state(c.clip)->speed, c.speed);
        EXPECT_EQ(anim->isPlaying(c.clip), c.playing);
        // Compared as text, because equal string literals need not share an address. The row for
        // "walk" checks "SpiderMove", and the other row the reverse.
        const char* other = std::string(c.clip) == "walk" ? "SpiderMove" : "walk";
        EXPECT_FLOAT_EQ(anim->state(other)->speed, 1) << "the other clip keeps its pace";
        EXPECT_FALSE(anim->isPlaying(other));
    }
}
