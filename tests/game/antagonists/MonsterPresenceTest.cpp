// What gives the baby monster away before it is seen: its breath, calm on patrol and hard in a chase,
// louder as it comes nearer; its hands and knees on the boards at each footfall of its clips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "game/antagonists/FootstepSoundMonster.h"
#include "game/antagonists/monsterBreathing.h"
#include "tests/game/antagonists/ChaserFixture.h"

using namespace hex;

namespace chaser_test {

namespace {

/// The gain at the ear of the voice playing `clip`, or -1 when none plays it.
float heard(BehaviourWorld& w, const std::string& clip) {
    for (const auto& v : w.engine().system<AudioSystem>()->heardVoices())
        if (v.clip == clip) return v.gain;
    return -1;
}

}  // namespace

TEST_F(ChaserWorld, BreathIsCalmOnPatrolHardInAChaseAndLouderAsItComes) {
    player({0, 0, -40});
    w.player().addComponent<AudioListener>();
    monster({0, 0, 0});
    auto* breath = baby->transform().find("Breath")->object().getComponent<game::monsterBreathing>();
    auto* source = breath->getComponent<AudioSource>();
    w.frames(1);
    EXPECT_GT(heard(w, "breath_calm"), 0) << "heard from the moment it is let loose";

    ASSERT_TRUE(standAhead(9));
    EXPECT_TRUE(breath->hunting);
    EXPECT_FALSE(breath->walking);
    EXPECT_LT(heard(w, "breath_calm"), 0);
    // Asked for every frame of the chase, the hard breath plays on from where it was, not from its start.
    w.advance(0.5f);
    EXPECT_NEAR(source->time(), 0.5f, 0.05f);

    std::vector<float> gains;
    for (int i = 0; i < 8 && !ai->attackingPlayer; ++i) {
        gains.push_back(heard(w, "breath_hunting"));
        w.advance(0.25f);
    }
    ASSERT_GE(gains.size(), 4u);
    for (size_t i = 1; i < gains.size(); ++i) EXPECT_GE(gains[i], gains[i - 1] - 1e-4f) << "step " << i;
    EXPECT_GT(gains.back(), 1.5f * gains.front());

    // Losing the player brings the calm breath back.
    place({14, 0, -14});
    w.frames(1);
    EXPECT_TRUE(breath->walking);
    EXPECT_GT(heard(w, "breath_calm"), 0);
}

TEST_F(ChaserWorld, EachFootfallOfTheWalkClipSoundsOneCrawlStepUnlessItsStepsAreSilenced) {
    for (const bool sounding : {true, false}) {
        SCOPED_TRACE(sounding ? "steps sound" : "steps silenced");
        fresh();
        player({0, 0, -40});
        monster({0, 0, 0});
        auto* steps = baby->getComponent<game::FootstepSoundMonster>();
        steps->sandWalk = sounding;
        auto* source = baby->getComponent<AudioSource>();
        w.frames(1);
        ASSERT_TRUE(anim->isPlaying("walk"));
        const int before = source->oneShotsPlayed();
        // The walk has two footfalls a pass of 1.2 s, played at 1.2 on patrol: two a second.
        w.advance(3);
        const int played = source->oneShotsPlayed() - before;
        EXPECT_TRUE(steps->isWalking);
        if (!sounding) {
            EXPECT_EQ(played, 0);
            continue;
        }
        EXPECT_GE(played, 5);
        EXPECT_LE(played, 7);
        for (const std::string& shot : source->oneShotsSounding())
            EXPECT_EQ(shot.rfind("monster_crawl_", 0), 0u) << shot;
    }
}

}  // namespace chaser_test
