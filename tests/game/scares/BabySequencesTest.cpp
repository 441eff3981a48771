// The baby's scares: the cot whose baby leaps out once and is gone half a second later, the head at
// the end whose slow-down outlives its trigger, and the heads that are only there for a moment.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Time.h"
#include "game/player/FPSControllerNEW.h"
#include "game/scares/DestroyBabyBed.h"
#include "game/scares/DestroyHead.h"
#include "game/scares/DestroyMonsterHeads.h"
#include "game/scares/TriggerBabyBedForward.h"
#include "game/scares/TriggerBabyBedRight.h"
#include "game/scares/TriggerBabyHeadEnd.h"
#include "game/scares/triggerBabyBedLeft.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

// A baby in its cot with the cot's four clips and one more, watched by its DestroyBabyBed.
struct Cot {
    Cot() {
        w.floor();
        baby = &w.make("Baby", {0, 0.5f, 6}, [](SceneObject& o) {
            auto* anim = o.addComponent<Animation>();
            anim->playAutomatically = false;
            for (const char* name : {"Idle", "Jumpforward", "Jumpleft", "Jumpright", "Stretch"}) {
                AnimationClip c;
                c.name = name;
                c.length = 2;
                c.wrap = std::string_view(name) == "Idle" ? WrapMode::Loop : WrapMode::Once;
                c.serial = AnimationClip::newSerial();
                anim->addClip(c);
            }
        });
        watcher = w.add<game::DestroyBabyBed>(*baby, [&](auto& d) { d.babyInBed = baby; });
        w.frames(1);
    }
    Animation& anim() { return *baby->getComponent<Animation>(); }
    bool babyThere() { return w.find("Baby") != nullptr; }

    BehaviourWorld w;
    SceneObject* baby = nullptr;
    game::DestroyBabyBed* watcher = nullptr;
};

TEST(BabyInBed, SleepsSlowedUntilALeapAndIsGoneHalfASecondAfterAnyLeapWhoeverStartsIt) {
    struct Case {
        const char* clip;
        bool leaves;
    };
    for (Case c : {Case{"Stretch", false}, {"Idle", false}, {"Jumpleft", true}, {"Jumpright", true},
                   {"Jumpforward", true}}) {
        SCOPED_TRACE(c.clip);
        Cot cot;
        ASSERT_TRUE(cot.anim().isPlaying("Idle"));
        EXPECT_FLOAT_EQ(cot.anim().state("Idle")->speed, 0.4f);
        cot.anim().play(c.clip);  // by hand: no trigger involved
        cot.w.advance(0.45f);
        EXPECT_TRUE(cot.babyThere());
        cot.w.advance(0.1f);
        EXPECT_EQ(cot.babyThere(), !c.leaves);
        if (c.leaves) continue;
        cot.w.advance(3);
        EXPECT_TRUE(cot.babyThere());
    }
}

TEST(BabyInBed, ALeapStartedTwiceStartsOneRemovalAndAPauseHoldsIt) {
    Cot cot;
    cot.anim().play("Jumpleft");
    cot.w.frames(2);
    cot.anim().play("Jumpright");  // a second leap over the first: still the one removal, on time
    cot.w.frames(1);
    EXPECT_TRUE(cot.watcher->babyIsDead);
    cot.w.engine().time().timeScale = 0;
    cot.w.advance(2);
    EXPECT_TRUE(cot.babyThere());
    cot.w.engine().time().timeScale = 1;
    cot.w.advance(0.5f);
    EXPECT_FALSE(cot.babyThere());
}

// The three cot triggers round one baby: whichever the player enters leaps the baby its way, once.
class CotTriggers : public ::testing::Test, public Cot {
protected:
    CotTriggers() {
        forward = &w.trigger("Forward", {0, 1, 4}, {1, 2, 1});
        left = &w.trigger("Left", {-3, 1, 4}, {1, 2, 1});
        right = &w.trigger("Right", {3, 1, 4}, {1, 2, 1});
        w.add<game::TriggerBabyBedForward>(*forward, [&](auto& t) {
            t.babyInBed = baby, t.triggerLeft = left, t.triggerRight = right;
        });
        w.add<game::triggerBabyBedLeft>(*left, [&](auto& t) {
            t.babyInBed = baby, t.triggerForward = forward, t.triggerRight = right;
        });
        w.add<game::TriggerBabyBedRight>(*right, [&](auto& t) {
            t.babyInBed = baby, t.triggerLeft = left, t.triggerForward = forward;
        });
        w.player({0, 0, 0});
    }
    SceneObject *forward = nullptr, *left = nullptr, *right = nullptr;
};

TEST_F(CotTriggers, TheFirstEnteredLeapsItsWayAndTakesTheOthersWithoutASoundHolder) {
    SceneObject& player = *w.find("Player");
    player.setTag("player");  // a name in lower case is someone else
    player.transform().setPosition({-3, 0, 4});
    w.frames(2);
    EXPECT_TRUE(anim().isPlaying("Idle"));
    ASSERT_NE(w.find("Left"), nullptr);

    player.transform().setPosition({0, 0, 0});
    w.frames(2);
    player.setTag("Player");
    player.transform().setPosition({-3, 0, 4});
    w.frames(2);
    EXPECT_TRUE(anim().isPlaying("Jumpleft"));
    EXPECT_FLOAT_EQ(anim().state("Jumpleft")->speed, 0.4f);
    for (const char* gone : {"Left", "Forward", "Right"}) EXPECT_EQ(w.find(gone), nullptr) << gone;
}

TEST(HeadAtTheEnd, TheSlowDownRunsOnThePlayerAndEndsThreeSecondsLaterThoughTheTriggerIsGone) {
    BehaviourWorld w;
    w.floor();
    SceneObject& player = w.player({0, 0, 0});
    auto* walk = w.add<game::FPSControllerNEW>(player);
    SceneObject& head = w.make("Head", {0, 0, 8});
    head.setActive(false);
    SceneObject& zone = w.trigger("Zone", {0, 1, 4}, {2, 2, 2});
    // No sound holder and no intro camera: those steps do nothing, the rest still happen.
    w.add<game::TriggerBabyHeadEnd>(zone, [&](auto& t) { t.Player = &player, t.babyHead = &head; });
    w.frames(1);

    player.transform().setPosition({0, 0, 4});  // straight in
    w.frames(2);
    EXPECT_TRUE(head.activeSelf());
    EXPECT_EQ(walk->forwardSpeed, 2);
    EXPECT_EQ(walk->backwardSpeed, 1);
    EXPECT_EQ(w.find("Zone"), nullptr);
    w.advance(2.9f);
    EXPECT_EQ(walk->forwardSpeed, 2);
    w.advance(0.2f);
    EXPECT_EQ(walk->forwardSpeed, 4);
}

TEST(MomentaryHeads, EachIsGoneItsTimeAfterItFirstShowsNotAfterTheLevelStarts) {
    struct Case {
        const char* what;
        float after;
        bool ownObject;  // DestroyMonsterHeads takes its own object, DestroyHead the one it names
    };
    for (Case c : {Case{"DestroyHead", 4, false}, {"DestroyMonsterHeads", 2, true}}) {
        SCOPED_TRACE(c.what);
        BehaviourWorld w;
        SceneObject& holder = w.make("Holder");
        SceneObject& head = c.ownObject ? holder : w.make("Head", {0, 0, 0}, nullptr, &holder);
        if (c.ownObject)
            w.add<game::DestroyMonsterHeads>(holder);
        else
            w.add<game::DestroyHead>(holder, [&](auto& d) { d.head = &head; });
        holder.setActive(false);
        w.advance(6);  // waiting hidden counts for nothing
        ASSERT_NE(w.find(c.ownObject ? "Holder" : "Head"), nullptr);
        holder.setActive(true);
        w.advance(c.after - 0.1f);
        EXPECT_NE(w.find(c.ownObject ? "Holder" : "Head"), nullptr);
        w.advance(0.2f);
        EXPECT_EQ(w.find(c.ownObject ? "Holder" : "Head"), nullptr);
    }
}

}  // namespace
