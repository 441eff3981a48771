// The baby monster on a small navigation mesh: its patrol over the waypoints, the sighting by its eye,
// the chase with its music, the attack and the bite at the attack clip's hit, losing the player, the
// search when the player hides in sight, and the chase speed each difficulty gives it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/nav/NavMeshObstacle.h"
#include "game/antagonists/monsterBreathing.h"
#include "game/session/BetweenScenesValues.h"
#include "game/session/WhenScenStarts.h"
#include "tests/game/antagonists/ChaserFixture.h"

using namespace hex;

namespace chaser_test {

namespace {

bool roared(BehaviourWorld& w) {
    for (const auto& s : w.engine().system<AudioSystem>()->pointSounds())
        if (s.clip == "monster_roar") return true;
    return false;
}

}  // namespace

TEST_F(ChaserWorld, AFreshPatrolHeadsForNav1Nav2Nav4Nav5OrNav7AsDrawnInPairs) {
    std::set<std::string> seen;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        w.engine().random().seed(seed);
        monster({0, 0, 0});
        player({0, 0, -14});
        w.frames(1);
        const int drawn = static_cast<int>(ai->number);
        ASSERT_GE(drawn, 1);
        ASSERT_LE(drawn, 10);
        const char* expected[] = {"Nav1", "Nav2", "Nav4", "Nav5", "Nav7"};
        EXPECT_EQ(targetName(), expected[(drawn - 1) / 2]) << "drawn " << drawn;
        seen.insert(targetName());
        fresh();
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Nav1", "Nav2", "Nav4", "Nav5", "Nav7"}));
}

TEST_F(ChaserWorld, PatrolIdlesAtEachWaypointForTheWaitThenWalksToAnotherDrawnFromAllSeven) {
    w.engine().random().seed(5);
    player({0, 0, -40});  // off the floor and out of sight
    monster({0, 0, 0});
    w.frames(1);
    ASSERT_FALSE(targetName().empty());
    EXPECT_TRUE(anim->isPlaying("walk"));
    EXPECT_FLOAT_EQ(clipSpeed("walk"), 1.2f);
    EXPECT_FLOAT_EQ(agent->speed, 2.2f);

    struct Change {
        double at;
        std::string from, to;
        float fromDistance;
    };
    std::vector<Change> changes;
    std::set<std::string> reached;
    bool idledAtWaypoint = false;
    std::string last = targetName();
    for (int f = 0; f < 150 * 60; ++f) {
        w.frames(1);
        const std::string now = targetName();
        if (ai->distanceWaypoint < 2) {
            reached.insert(now);
            idledAtWaypoint |= anim->isPlaying("idle");
        }
        if (now != last) {
            changes.push_back({w.engine().time().time, last, now, 0});
            last = now;
        }
        ASSERT_FALSE(ai->seePlayer);
    }
    EXPECT_TRUE(idledAtWaypoint);
    EXPECT_GE(reached.size(), 4u) << "it walks on from waypoint to waypoint";
    ASSERT_GE(changes.size(), 3u);
    // Each redraw comes a wait after the one before: at least the 10 s that run from 7 m before it.
    for (size_t i = 1; i < changes.size(); ++i) EXPECT_GE(changes[i].at - changes[i - 1].at, 10.0 - 0.05);
    for (const Change& c : changes) EXPECT_NE(c.to, "") << "every redraw names a waypoint";
}

TEST_F(ChaserWorld, SeenPlayerIsChasedWithTheMusicThenAttackedAndBittenOnlyWithinReachAtTheHit) {
    struct Case {
        float reachAtHit;  // where the player stands when the attack clip's hit comes
        float healthAfter;
    };
    for (Case c : {Case{1.2f, 75}, Case{2.0f, 100}}) {
        SCOPED_TRACE("player at " + std::to_string(c.reachAtHit) + " m");
        fresh();
        game::PlayerHealth& health = player({0, 0, -40}, 25);
        monster({0, 0, 0});
        ASSERT_TRUE(standAhead(7)) << "the player stands in the eye's line";
        EXPECT_FALSE(ai->stopFollow);
        EXPECT_FLOAT_EQ(agent->speed, ai->followSpeed);
        EXPECT_FLOAT_EQ(clipSpeed("walk"), 1.5f);
        EXPECT_TRUE(chaseMusic->getComponent<game::PlayBackgroundSound>()->soundPlaying);
        EXPECT_TRUE(music->getComponent<game::MusicFade>()->soundPlaying) << "the background fades down";
        EXPECT_TRUE(roared(w));
        EXPECT_TRUE(baby->transform().find("Breath")->object().getComponent<game::monsterBreathing>()->hunting);

        // Within its attack range it swings, and keeps coming on while it swings.
        ASSERT_TRUE(until([&] { return ai->attackingPlayer; }, 5));
        EXPECT_LT(ai->distance, 4.0f);
        w.frames(1);
        EXPECT_TRUE(anim->isPlaying("attack"));
        EXPECT_FLOAT_EQ(agent->speed, ai->followSpeed) << "still out of reach";
        EXPECT_EQ(health.health, 100) << "the swing has not landed yet";

        // The player keeps that far ahead of it up to the clip's hit, which bites only within 1.5 m;
        // on the player it stands.
        const float before = anim->state("attack")->time();
        ASSERT_LT(before, 0.55f);
        auto keepAhead = [&] {
            const Vector3 at = baby->transform().position() + baby->transform().forward() * c.reachAtHit;
            place({at.x, 0, at.z});
        };
        for (int i = 0, n = static_cast<int>((0.55f - before - 0.03f) * BehaviourWorld::kFps); i < n; ++i) {
            keepAhead();
            w.frames(1);
        }
        EXPECT_EQ(health.health, 100);
        EXPECT_FLOAT_EQ(agent->speed, c.reachAtHit < game::AIfollow::kStandWithin ? 0.0f : ai->followSpeed);
        keepAhead();
        w.advance(0.08f);
        EXPECT_EQ(health.health, c.healthAfter);
    }
}

TEST_F(ChaserWorld, PlayerBeyondSightRangeIsLostAndThePatrolResumesWithTheMusicBack) {
    player({0, 0, -40});
    monster({0, 0, 0});
    ASSERT_TRUE(standAhead(7));
    // Out of the eye's line and beyond 10 m.
    place({9, 0, -9});
    w.frames(1);
    EXPECT_GT(ai->distance, ai->seeRange);
    EXPECT_FALSE(ai->seePlayer);
    EXPECT_TRUE(ai->stopFollow);
    EXPECT_FLOAT_EQ(agent->speed, 2.2f);
    EXPECT_FLOAT_EQ(clipSpeed("walk"), 1.2f);
    EXPECT_FALSE(chaseMusic->getComponent<game::PlayBackgroundSound>()->soundPlaying);
    EXPECT_FALSE(music->getComponent<game::MusicFade>()->soundPlaying) << "the background fades back up";
    EXPECT_TRUE(baby->transform().find("Breath")->object().getComponent<game::monsterBreathing>()->walking);
    const std::string back = targetName();
    EXPECT_TRUE(back == "Nav1" || back == "Nav2" || back == "Nav4" || back == "Nav5" || back == "Nav7") << back;
    w.advance(8);
    EXPECT_FALSE(ai->seePlayer);
    EXPECT_FALSE(ai->havePlayedRoar) << "the next chase roars again";
}

TEST_F(ChaserWorld, HidingInSightStopsTheChaseAfterFiveSecondsAndGivesUpTenLater) {
    struct Case {
        const char* name;
        float leaveAfter;  // seconds in hiding before stepping out in sight; 0 = stays hidden
    };
    for (Case c : {Case{"stays hidden", 0}, Case{"steps out at 3 s", 3}}) {
        SCOPED_TRACE(c.name);
        fresh();
        player({0, 0, -40});
        monster({0, 0, 0});
        ASSERT_TRUE(standAhead(7));
        // Into a wardrobe: something solid between the eye and the player, and the hiding flag set.
        const Vector3 hidden = w.player().transform().position();
        const Vector3 door = hidden - glm::normalize(hidden - baby->transform().position()) * 0.9f;
        SceneObject& wardrobe = w.box("Wardrobe", {door.x, 1, door.z}, {1.2f, 2, 1.2f});
        wardrobe.addComponent<NavMeshObstacle>()->size = {1.2f, 2, 1.2f};  // it comes up to it, not into it
        ai->playerHiding = true;
        w.frames(1);
        EXPECT_TRUE(ai->monsterSearch);
        if (c.leaveAfter > 0) {
            w.advance(c.leaveAfter);
            w.scene().destroy(wardrobe);
            ai->playerHiding = false;
            w.frames(2);
            EXPECT_FALSE(ai->monsterSearch) << "seen leaving, the search is dropped";
            EXPECT_TRUE(ai->seePlayer);
            w.advance(4);
            EXPECT_TRUE(ai->seePlayer) << "and the chase goes on past the search's 5 s";
            EXPECT_FALSE(ai->stopFollow);
            continue;
        }
        w.advance(4.8f);
        EXPECT_TRUE(ai->seePlayer) << "the first 5 s it keeps on";
        EXPECT_TRUE(ai->attackingPlayer);
        EXPECT_FLOAT_EQ(agent->speed, 0) << "swinging where it stands, not coming on to the hiding place";
        EXPECT_GT(ai->distance, game::AIfollow::kStandWithin);
        w.advance(0.4f);
        EXPECT_FALSE(ai->seePlayer);
        EXPECT_TRUE(ai->stopFollow);
        EXPECT_FLOAT_EQ(agent->speed, 0);
        EXPECT_TRUE(anim->isPlaying("idle"));
        EXPECT_TRUE(ai->playerHiding);
        w.advance(9.6f);
        EXPECT_TRUE(ai->monsterSearch) << "it stands and listens until 15 s";
        w.advance(0.4f);
        EXPECT_FALSE(ai->playerHiding) << "the search clears the flag though the player has not moved";
        EXPECT_FALSE(ai->monsterSearch);
        EXPECT_FLOAT_EQ(agent->speed, 2.2f);
        EXPECT_NE(targetName(), "Player");
    }
}

TEST_F(ChaserWorld, EachDifficultyGivesItsChaseSpeed) {
    struct Case {
        const char* difficulty;
        float followSpeed;
    };
    for (Case c : {Case{"easy", 2.5f}, Case{"medium", 3.2f}, Case{"hard", 3.8f}}) {
        SCOPED_TRACE(c.difficulty);
        fresh();
        ASSERT_TRUE(game::BetweenScenesValues::chooseDifficulty(c.difficulty));
        player({0, 0, -40});
        monster({0, 0, 0});
        baby->setActive(false);
        w.make("LevelSetup", {}, [&](SceneObject& o) { o.addComponent<game::WhenScenStarts>()->baby.reset(baby); });
        w.frames(1);
        EXPECT_FALSE(baby->activeSelf()) << "the setup holds it back";
        baby->setActive(true);
        ASSERT_TRUE(standAhead(7));
        EXPECT_FLOAT_EQ(ai->followSpeed, c.followSpeed);
        EXPECT_FLOAT_EQ(agent->speed, c.followSpeed);
    }
    game::BetweenScenesValues::difficultyEasy = game::BetweenScenesValues::difficultyMedium =
        game::BetweenScenesValues::difficultyHard = false;
}

}  // namespace chaser_test

namespace chaser_test {

TEST_F(ChaserWorld, WithoutItsWaypointsItStandsYetStillChasesAndStillFramesOfNoTimeOrALongHitchHarmNothing) {
    for (int i = 1; i <= 7; ++i) w.scene().destroy(*w.find("Nav" + std::to_string(i)));
    w.frames(1);
    player({0, 0, -40});
    monster({0, 0, 0});
    w.frames(1);
    EXPECT_EQ(ai->target.get(), nullptr) << "no waypoint of that name: no target";
    const Vector3 at = baby->transform().position();
    w.advance(1);
    EXPECT_LT(glm::length(baby->transform().position() - at), 0.05f) << "the patrol stands";

    // Frames of no time and a long stall in the middle of a chase.
    place({0, 0, 6});
    ASSERT_TRUE(until([&] { return ai->seePlayer; }, 3));
    for (int i = 0; i < 5; ++i) w.engine().frame(0);
    w.engine().frame(5);
    w.frames(2);
    EXPECT_TRUE(ai->seePlayer);
    EXPECT_TRUE(std::isfinite(ai->distance));
    EXPECT_TRUE(std::isfinite(baby->transform().position().x));

    // Lost again, it has nowhere to go and stands where it is.
    place({0, 0, -40});
    w.frames(1);
    EXPECT_FALSE(ai->seePlayer);
    EXPECT_EQ(ai->target.get(), nullptr);
    w.advance(7);
    EXPECT_FALSE(ai->seePlayer);
}

}  // namespace chaser_test
