// The lines on the screen and the dust from the ceilings: shown for the player as the house's
// triggers say, once where they are one-shots, and gone again by themselves where that is theirs.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "game/atmosphere/playSoundEffects.h"
#include "game/scares/DustFall.h"
#include "game/scares/StartTextTrigger.h"
#include "game/scares/TextInactive2.h"
#include "game/scares/TriggerActivateDust.h"
#include "game/scares/TriggerActivateDustAndText.h"
#include "game/scares/TriggerDestroyer.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

class TextsAndDust : public ::testing::Test {
protected:
    TextsAndDust() {
        w.floor();
        w.player({0, 0, 0});
        for (const char* name : {"StartText", "CabinetText", "Dust", "Angry"})
            w.make(name, {0, 0, 0}).setActive(false);
    }
    SceneObject& o(const char* name) { return *w.find(name); }
    SceneObject& zone() { return w.trigger("Zone", {0, 1, 4}, {2, 2, 2}); }

    BehaviourWorld w;
};

TEST_F(TextsAndDust, AStartTextShowsWhileThePlayerStandsInsideAndGoesOnTheWayOut) {
    for (bool texter : {true, false}) {
        SCOPED_TRACE(texter ? "start text" : "cabinet text");
        SceneObject& z = w.trigger(texter ? "ZoneA" : "ZoneB", {texter ? -3.0f : 3.0f, 1, 4}, {2, 2, 2});
        w.add<game::StartTextTrigger>(z, [&](auto& t) {
            t.startText = &o("StartText"), t.touchCabinetText = &o("CabinetText"), t.texter = texter;
        });
        SceneObject& shown = o(texter ? "StartText" : "CabinetText");
        SceneObject& other = o(texter ? "CabinetText" : "StartText");
        w.enter(z);
        EXPECT_TRUE(shown.activeSelf());
        EXPECT_FALSE(other.activeSelf());
        w.advance(5);  // standing still inside keeps it
        EXPECT_TRUE(shown.activeSelf());
        w.walkTo({0, 0, 0});
        EXPECT_FALSE(shown.activeSelf());
        // Someone else walking through shows nothing.
        w.find("Player")->setTag("player");
        w.enter(z);
        EXPECT_FALSE(shown.activeSelf());
        w.walkTo({0, 0, 0});
        w.find("Player")->setTag("Player");
    }
}

TEST_F(TextsAndDust, ALineStartedHidesThreeSecondsLaterUnlessSwitchedOffFirst) {
    o("Angry").setActive(true);
    auto* line = w.add<game::TextInactive2>(o("Angry"));
    line->timer();
    w.advance(2.9f);
    EXPECT_TRUE(o("Angry").activeSelf());
    w.advance(0.2f);
    EXPECT_FALSE(o("Angry").activeSelf());

    // Switched off and on again mid-way: the earlier countdown is over, not waiting to hide it early.
    o("Angry").setActive(true);
    line->timer();
    w.advance(1.0f);
    o("Angry").setActive(false);
    o("Angry").setActive(true);
    w.advance(2.5f);
    EXPECT_TRUE(o("Angry").activeSelf());
    // Paused, it waits.
    line->timer();
    w.engine().time().timeScale = 0;
    w.advance(5);
    EXPECT_TRUE(o("Angry").activeSelf());
}

TEST_F(TextsAndDust, DustOnceThenTheTriggerIsGone) {
    SceneObject& z = zone();
    w.add<game::TriggerActivateDust>(z, [&](auto& t) { t.dustParticles = &o("Dust"); });
    w.enter(z);
    EXPECT_TRUE(o("Dust").activeSelf());
    EXPECT_EQ(w.find("Zone"), nullptr);
    o("Dust").setActive(false);
    w.walkTo({0, 0, 0});
    w.walkTo({0, 0, 4});
    EXPECT_FALSE(o("Dust").activeSelf());
}

TEST_F(TextsAndDust, DustAndTextFireOnceByFlagAndTheVolumeStays) {
    SceneObject& bank = w.make("HouseSounds", {0, 0, 0}, [](SceneObject& s) {
        s.addComponent<AudioSource>();
        s.addComponent<game::playSoundEffects>();
    });
    bank.getComponent<game::playSoundEffects>()->dustFromRoof1 = w.clip("dust_fall");
    SceneObject& z = zone();
    auto* t = w.add<game::TriggerActivateDustAndText>(z, [&](auto& t) {
        t.dustParticles = &o("Dust"), t.soundHolder = &bank, t.sheIsPissedText = &o("Angry");
    });
    auto* source = bank.getComponent<AudioSource>();
    w.enter(z);
    EXPECT_TRUE(o("Dust").activeSelf());
    EXPECT_TRUE(o("Angry").activeSelf());
    EXPECT_TRUE(t->textshown);
    EXPECT_EQ(source->oneShotsSounding(), std::vector<std::string>{"dust_fall"});
    w.advance(3);  // the clip is over
    o("Dust").setActive(false);
    o("Angry").setActive(false);
    w.walkTo({0, 0, 0});
    w.enter(z);
    EXPECT_FALSE(o("Dust").activeSelf());
    EXPECT_FALSE(o("Angry").activeSelf());
    EXPECT_TRUE(source->oneShotsSounding().empty());
    EXPECT_NE(w.find("Zone"), nullptr);
    t->textIsShowing();  // the scene may still show the line on its own
    EXPECT_TRUE(o("Angry").activeSelf());
}

TEST_F(TextsAndDust, ADestroyerTakesItsTargetAndLaterFindsNothing) {
    SceneObject& z = zone();
    SceneObject& target = w.make("Target");
    w.add<game::TriggerDestroyer>(z, [&](auto& t) { t.trigger = &target; });
    w.enter(z);
    EXPECT_EQ(w.find("Target"), nullptr);
    w.walkTo({0, 0, 0});
    w.enter(z);
    EXPECT_NE(w.find("Zone"), nullptr);
    EXPECT_TRUE(w.lines().empty() || !w.logged("error"));
}

// The dust sheds for a few seconds, falls, and the effect switches itself off, ready for another go.
TEST_F(TextsAndDust, DustFallsToTheFloorThenSwitchesItselfOff) {
    SceneObject& dust = w.make("Ceiling", {0, 2.6f, 4});
    auto* fall = w.add<game::DustFall>(dust, [](game::DustFall& d) { d.drop = 2.6f; });
    dust.setActive(false);
    dust.setActive(true);
    auto motes = dust.getComponentsInChildren<MeshRenderer>(true);
    ASSERT_EQ(int(motes.size()), fall->puffs + fall->grit);
    w.advance(0.5f);
    int showing = 0;
    float lowest = 10;
    for (auto* m : motes) {
        if (!m->enabled()) continue;
        ++showing;
        lowest = std::min(lowest, m->transform().position().y);
        EXPECT_LE(m->transform().position().y, 2.6f);
    }
    EXPECT_GT(showing, 10);
    EXPECT_LT(lowest, 1.6f);  // the first grit is well on its way down
    w.advance(1.5f);
    for (auto* m : motes) EXPECT_GE(m->transform().position().y, 0.0f);  // and stops at the floor
    w.advance(6);
    EXPECT_FALSE(dust.activeSelf());
    dust.setActive(true);
    EXPECT_EQ(dust.getComponentsInChildren<MeshRenderer>(true).size(), motes.size());  // made once
    w.advance(0.3f);
    EXPECT_TRUE(dust.activeSelf());
}

}  // namespace
