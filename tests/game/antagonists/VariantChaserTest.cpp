// The tall variant on the small navigation floor: the ghost girl sent away while it is near the player
// and back where she was once it is not, its door hand at what its forward ray sees, an attack that
// stands only with the player on that ray and never bites, and a hiding search that keeps the flag.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "game/antagonists/AIfollow2.h"
#include "game/antagonists/HexmorraGone.h"
#include "game/antagonists/NPCMovement.h"
#include "tests/game/antagonists/ChaserFixture.h"

namespace chaser_test {
namespace {

class VariantWorld : public ChaserWorld {
protected:
    /// The variant at `at` facing +z, standing (its agent at speed 0) unless it is told to walk.
    void variant(Vector3 at) {
        SceneLoader loader(w.engine(), HEXHOUSE_DATA_DIR);
        LoadReport report;
        tall = loader.loadPrefab(w.scene(), "BigbabyChaser", report);
        ASSERT_TRUE(tall && report.ok()) << (report.problems.empty() ? "" : report.problems[0]);
        tall->setActive(false);
        tall->transform().setPosition(at);
        v = tall->getComponent<game::AIfollow2>();
        v->followSoundHolder.reset(chaseMusic);
        tall->setActive(true);
        w.frames(1);
        tallAgent = tall->getComponent<NavMeshAgent>();
        hand = tall->transform().find("Figure/ArmR/HandDoor")->object().getComponent<Animation>();
    }
    /// The ghost girl standing at `at`, her body a child of her stalker.
    void ghost(Vector3 at) {
        girl = &w.make("Hexmorra", at, [](SceneObject& o) {
            o.addComponent<game::NPCMovement>();
            o.addComponent<game::HexmorraGone>();
        });
        body = &w.make("Model", {}, nullptr, girl);
    }
    int roars() {
        int n = 0;
        for (const auto& s : w.engine().system<AudioSystem>()->pointSounds()) n += s.clip == "monster_roar";
        return n;
    }

    SceneObject* tall = nullptr;
    game::AIfollow2* v = nullptr;
    NavMeshAgent* tallAgent = nullptr;
    Animation* hand = nullptr;
    SceneObject* girl = nullptr;
    SceneObject* body = nullptr;
};

TEST_F(VariantWorld, TheGhostGirlIsSentAwayWithinTwentyMetresAndComesBackWhereSheWas) {
    game::PlayerHealth& health = player({0, 0, -25});
    ghost({6, 0.8f, 6});
    health.playerDamage = true;  // she has the player in her gaze
    health.seeHexmorraFreeze = true;
    variant({0, 0, 0});
    v->hexmorra.reset(girl);
    v->hexmorraBody.reset(body);
    tallAgent->speed = 0;
    v->timerStop = true;
    EXPECT_FALSE(v->hexmorraActive);
    EXPECT_TRUE(body->activeSelf());

    place({0, 0, -15});
    w.frames(1);
    EXPECT_TRUE(v->hexmorraActive);
    EXPECT_FALSE(body->activeSelf());
    EXPECT_FALSE(girl->getComponent<game::NPCMovement>()->enabled());
    EXPECT_TRUE(girl->getComponent<game::HexmorraGone>()->particleOnOff);
    EXPECT_FALSE(health.playerDamage) << "her drain ends";
    EXPECT_FALSE(health.seeHexmorraFreeze) << "and the pull's pause with it";

    // Beyond 20 m she is back, where she stood.
    const Vector3 at = tall->transform().position();
    place({at.x, 0, at.z - 20.1f});
    w.frames(1);
    EXPECT_FALSE(v->hexmorraActive);
    EXPECT_TRUE(body->activeSelf());
    EXPECT_TRUE(girl->getComponent<game::NPCMovement>()->enabled());
    EXPECT_FALSE(girl->getComponent<game::HexmorraGone>()->particleOnOff);
    EXPECT_EQ(girl->transform().position(), Vector3(6, 0.8f, 6));
}

TEST_F(VariantWorld, ItsHandBattersTheClosedDoorsItsRayFallsOnAndItSwingsAtOpenOnesOnlyAtADoor) {
    struct Case {
        const char* tag;
        bool breakDoor;
        bool closedSeen, openSeen, handSwings, attackSwings;
    };
    const Case cases[] = {
        {"doorClosed", false, true, false, true, false},
        {"doorOpen", false, false, true, false, false},
        {"doorOpen", true, false, true, true, true},
        {"doorClosed", true, true, false, true, false},
        {"Untagged", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.breakDoor ? " at a door" : ""));
        fresh();
        player({0, 0, -25});
        SceneObject& door = w.box("Door", {0, 1.2f, 3}, {1, 2.4f, 0.1f});
        door.setTag(c.tag);
        variant({0, 0, 0});
        tallAgent->speed = 0;
        v->breakDoor = c.breakDoor;
        w.advance(0.3f);
        EXPECT_EQ(v->DoorClosedVisible, c.closedSeen);
        EXPECT_EQ(v->DoorOpenVisible, c.openSeen);
        EXPECT_FALSE(v->PlayerVisible);
        EXPECT_EQ(hand->isPlaying("MonsterHitDoor"), c.handSwings);
        EXPECT_EQ(tall->getComponent<Animation>()->isPlaying("attack"), c.attackSwings);
    }
}

TEST_F(VariantWorld, InAttackRangeItStandsOnlyWithThePlayerOnItsRayAndItNeverBites) {
    struct Case {
        bool screened;  // something between its eyes and the player
        bool stands;
    };
    for (Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.screened ? "screened" : "in view");
        fresh();
        game::PlayerHealth& health = player({0, 0, 3}, 25);
        if (c.screened) w.box("Crate", {0, 1.2f, 1.4f}, {1.2f, 2.4f, 0.2f});
        variant({0, 0, 0});
        v->seePlayer = true;  // nothing outside writes it: the scene's value
        v->RobotRotatespeed = 0;
        w.frames(3);
        EXPECT_TRUE(v->attackingPlayer);
        EXPECT_EQ(v->PlayerVisible, !c.screened);
        EXPECT_FLOAT_EQ(tallAgent->speed, c.stands ? 0.0f : game::AIfollow2::kChaseSpeed);
        EXPECT_EQ(tall->getComponent<Animation>()->isPlaying("attack"), c.stands);
        if (c.stands) EXPECT_TRUE(v->startHittingPlayer);
        // Swings come and go, their hit finds no teeth.
        w.advance(3);
        EXPECT_EQ(health.health, 100);
    }
}

TEST_F(VariantWorld, HiddenInSightItStandsAtFourSecondsGivesUpAtTenAndTheFlagStaysSet) {
    player({0, 0, -8});
    variant({0, 0, 0});
    v->seePlayer = true;
    v->playerHiding = true;
    w.frames(1);
    EXPECT_TRUE(v->monsterSearch);
    w.advance(3.8f);
    EXPECT_TRUE(v->seePlayer) << "for 4 s it keeps on";
    w.advance(0.4f);
    EXPECT_FALSE(v->seePlayer);
    EXPECT_TRUE(v->stopFollow);
    EXPECT_FLOAT_EQ(tallAgent->speed, 0);
    EXPECT_TRUE(tall->getComponent<Animation>()->isPlaying("idle"));
    w.advance(5.6f);
    EXPECT_TRUE(v->monsterSearch) << "it stands until 10 s";
    w.advance(0.4f);
    EXPECT_FALSE(v->monsterSearch);
    EXPECT_TRUE(v->playerHiding) << "its own search never clears the hiding flag";
    EXPECT_NE(v->target.get(), &w.player());
    EXPECT_FLOAT_EQ(tallAgent->speed, 0) << "which holds it where it stands";
    w.advance(6.1f);
    EXPECT_FLOAT_EQ(tallAgent->speed, game::AIfollow2::kPatrolSpeed) << "until the walk back to its patrol";

    // Seen again while still hidden: a new search at once.
    v->seePlayer = true;
    w.frames(1);
    EXPECT_TRUE(v->monsterSearch);
}

TEST_F(VariantWorld, AChaseRoarsAgainAndAgainButNeverOverItsLastRoar) {
    player({0, 0, -7});
    variant({0, 0, 0});
    v->seePlayer = true;
    int most = 0, started = 0, before = 0;
    for (int i = 0; i < 6 * BehaviourWorld::kFps; ++i) {
        // The player keeps 7 m ahead of it, so the chase goes on.
        const Vector3 at = tall->transform().position();
        place({at.x, 0, at.z - 7});
        w.frames(1);
        const int now = roars();
        if (now > before) ++started;
        before = now;
        most = std::max(most, now);
    }
    EXPECT_EQ(most, 1) << "one roar sounding at a time";
    EXPECT_GE(started, 2) << "and a new one once the last has died away";
}

}  // namespace
}  // namespace chaser_test
