// The stalkers in a small world: a floor, the player (its health, a camera to pull) and one stalker
// whose body floats where it is put (no gravity, touching nothing), so each frame's decision is made at
// a distance the test chose. Walls and doors are boxes between the two.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/antagonists/HexmorraGone.h"
#include "game/antagonists/NPCMovement.h"
#include "game/antagonists/NPCMovement2.h"
#include "game/antagonists/ThornelManMovement.h"
#include "game/health/PlayerHealth.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

constexpr float kDt = 1.0f / BehaviourWorld::kFps;
constexpr float kNearRate = 30, kFarRate = 12;  // killTime and killTimeLong of the test stalker

struct Stage {
    BehaviourWorld w;
    SceneObject* player = nullptr;
    game::PlayerHealth* health = nullptr;

    /// The player's middle at (0, `middle`, 0), turned `yaw` degrees from +z, over a floor tagged `floorTag`.
    explicit Stage(float yaw = 0, const std::string& floorTag = "Terrain", float middle = 0.9f) {
        if (!floorTag.empty()) w.floor("Floor", 0, Vector3(0), floorTag);
        player = &w.player({0, middle, 0}, [](SceneObject& o) { o.getComponent<CharacterMover>()->center = Vector3(0); });
        player->transform().setRotation(Quaternion::euler(0, yaw, 0));
        // The eye at the body's middle, so the pull's turn does not move the point it looks from.
        w.make("Main Camera", {0, middle, 0}, [](SceneObject& o) {
            o.setTag("MainCamera");
            o.addComponent<Camera>()->nearClipPlane = 0.001f;
        }, player);
        health = w.add<game::PlayerHealth>(*player);
    }

    /// A wall tagged `tag` across the line between the player and a stalker straight ahead, at z.
    void wallAt(float z, const std::string& tag) { w.box("Wall", {0, 3, z}, {3, 6, 0.1f}, tag); }

    /// A stalker's body with its eyes and "LookAt", then the behaviour M set up by `tune`.
    template <class M>
    /// `ball`: a small ball for a body, as the floating stalker has; otherwise the ghost girl's capsule.
    M* stalker(Vector3 at, const std::function<void(M&)>& tune = nullptr, bool gravity = false, bool ball = false) {
        SceneObject& body = w.make("Ghost", at, [&](SceneObject& o) {
            o.setLayer(2);
            if (ball) {
                o.addComponent<SphereCollider>()->radius = 0.07f;
            } else {
                auto* capsule = o.addComponent<CapsuleCollider>();
                capsule->radius = 0.22f;
                capsule->height = 1.45f;
            }
            o.addComponent<Rigidbody>()->useGravity = gravity;
        });
        // Turned level toward the player, as an idle stalker stands.
        const Vector3 p = player->transform().position();
        body.transform().lookAt({p.x, at.y, p.z});
        SceneObject& right = w.make("EyeRight", at + Vector3(0.033f, 0.55f, 0), nullptr, &body);
        SceneObject& left = w.make("EyeLeft", at + Vector3(-0.033f, 0.55f, 0), nullptr, &body);
        w.make("LookAt", at + Vector3(0, 0.55f, 0), nullptr, &body);
        return w.add<M>(body, [&](M& m) {
            m.minimumRange = 2.5f;
            m.middleRange = 6;
            m.maximumRange = 10;
            m.killTime = kNearRate;
            if constexpr (requires { m.killTimeLong; }) m.killTimeLong = kFarRate;
            m.hexmorraRight.reset(&right);
            m.hexmorraLeft.reset(&left);
            m.enemySightedSound = w.clip("scare_sting");
            m.enemySightedSoundFar = w.clip("whisper_1");
            if (tune) tune(m);
        });
    }

    /// Health lost over the frames run since `before`.
    float lost(float before) const { return before - health->health; }
};

std::string stateName(game::NPC s) {
    const char* names[] = {"Idle", "FreeRoam", "Chasing", "RunningAway"};
    return names[static_cast<int>(s)];
}

TEST(GhostStalker, EachFrameDecidesBySightBandAndTheLinesToThePlayer) {
    struct Case {
        const char* what;
        float ghostZ;        // the stalker stands straight ahead (+z) or behind (-z) the facing player
        const char* between;  // "" nothing, "Terrain" a wall, "door" an untagged door, at half way
        bool visible;
        game::NPC state;      // the stalker starts as FreeRoam, so an unchanged state shows
        float drainPerFrame;
    };
    const Case cases[] = {
        {"unseen behind, past the minimum range", -5, "", false, game::NPC::Chasing, 0},
        {"behind within the minimum range", -2, "", false, game::NPC::Idle, 0},
        {"seen near", 4, "", true, game::NPC::Idle, kNearRate * kDt},
        {"seen far", 8, "", true, game::NPC::Idle, kFarRate * kDt},
        {"a wall tagged Terrain between", 4, "Terrain", false, game::NPC::Chasing, 0},
        {"a door between, near", 4, "door", true, game::NPC::Chasing, 0},
        {"a door between, far", 8, "door", true, game::NPC::Chasing, 0},
        {"exactly at the maximum range", 10, "", true, game::NPC::FreeRoam, 0},
        {"seen beyond the maximum range", 12, "", true, game::NPC::Idle, 0},
        {"beyond the maximum range behind a door", 12, "door", true, game::NPC::FreeRoam, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage s;
        if (*c.between) s.wallAt(c.ghostZ / 2, c.between == std::string("door") ? "" : c.between);
        auto* ghost = s.stalker<game::NPCMovement>({0, 0.9f, c.ghostZ}, [](auto& m) { m.myState = game::NPC::FreeRoam; });
        s.w.frames(1);
        const float before = s.health->health;
        s.w.frames(1);
        EXPECT_EQ(ghost->isVisible, c.visible);
        EXPECT_EQ(stateName(ghost->myState), stateName(c.state));
        EXPECT_NEAR(s.lost(before), c.drainPerFrame, 1e-4f);
        if (c.state == game::NPC::Idle) {
            // An idle stalker turns to face the player level.
            const Vector3 forward = ghost->transform().forward();
            EXPECT_NEAR(forward.y, 0, 1e-4f);
            EXPECT_GT(glm::dot(forward, glm::normalize(Vector3(0, 0, -c.ghostZ))), 0.999f);
        }
    }
}

/// How many pulls of the view the player's last frame made: each turns by the same share of what is left.
int pullsInOneFrame(Stage& s, SceneObject& lookAt) {
    auto leftToTurn = [&] {
        const Vector3 eye = s.player->transform().position();
        return Quaternion::angle(s.player->transform().rotation(),
                                 Quaternion::lookRotation(lookAt.transform().position() - eye));
    };
    const float before = leftToTurn();
    s.w.frames(1);
    const float share = s.health->speed * kDt;
    return static_cast<int>(std::lround(std::log(leftToTurn() / before) / std::log(1 - share)));
}

TEST(GhostStalker, TheFirstFrameOfANearSightingPullsTheViewTwiceAndLaterFramesOnce) {
    Stage s(15);  // facing a little to one side of the stalker, so there is a turn to make
    s.stalker<game::NPCMovement>({0, 0.9f, 4});
    SceneObject& lookAt = *s.w.find("LookAt");
    EXPECT_EQ(pullsInOneFrame(s, lookAt), 2);
    EXPECT_EQ(pullsInOneFrame(s, lookAt), 1);
    EXPECT_EQ(pullsInOneFrame(s, lookAt), 1);
}

TEST(GhostStalker, LookingAwayAfterASightingSendsEachStalkerToItsRetreatThatFrame) {
    struct Case {
        const char* what;
        std::function<game::NPCMovement*(Stage&, Vector3)> make;
        Vector3 retreat;
    };
    const Case cases[] = {
        {"NPCMovement", [](Stage& s, Vector3 at) { return s.stalker<game::NPCMovement>(at); },
         {55.18904f, 1.564775f, 13.86844f}},
        {"NPCMovement2", [](Stage& s, Vector3 at) { return s.stalker<game::NPCMovement2>(at); },
         {48.1f, 4.85f, 13.86844f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage s;
        game::NPCMovement* ghost = c.make(s, {0, 0.9f, 2});  // seen, and within the minimum range
        s.w.frames(2);
        ASSERT_EQ(stateName(ghost->myState), "Idle");
        ASSERT_TRUE(s.health->health < 100);
        s.player->transform().setRotation(Quaternion::euler(0, 180, 0));
        s.w.frames(1);
        EXPECT_EQ(ghost->transform().position(), c.retreat);
        // The state of that frame was chosen at the distance from before the jump: within the minimum range.
        EXPECT_EQ(stateName(ghost->myState), "Idle");
        // Unseen from then on: the drain has stopped.
        const float after = s.health->health;
        s.w.frames(3);
        EXPECT_EQ(s.health->health, after);
    }
}

TEST(GhostStalker, TheTeleportLandsBehindThePlayerOnlyOverAFloorTaggedTerrain) {
    struct Case {
        const char* what;
        const char* floorTag;  // "" no floor at all
        float playerYaw;       // 0: the stalker at +4 is in view
        bool moved;
    };
    const Case cases[] = {
        {"Terrain below the point behind", "Terrain", 180, true},
        {"no floor below it", "", 180, false},
        {"a floor of another tag", "Untagged", 180, false},
        {"the stalker is seen", "Terrain", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage s(c.playerYaw, c.floorTag);
        auto* ghost = s.stalker<game::NPCMovement>({0, 0.9f, 4});
        s.w.frames(1);
        const Vector3 before = ghost->transform().position();
        ghost->TeleportEnemy();
        const Vector3 behind = s.player->transform().position() - s.player->transform().forward() * 2.5f;
        const Vector3 expected = c.moved ? behind : before;
        EXPECT_NEAR(glm::length(ghost->transform().position() - expected), 0, 1e-4f);
    }
}

TEST(GhostStalker, OnlyTerrainGroundsItAndOnlyAGroundedBodyIsDriven) {
    for (const char* tag : {"Terrain", "House"}) {
        SCOPED_TRACE(tag);
        Stage s(180, tag);
        auto* ghost = s.stalker<game::NPCMovement>({0, 0.8f, 5}, nullptr, true);
        s.w.advance(1.5f);
        const bool terrain = tag == std::string("Terrain");
        EXPECT_EQ(ghost->isGrounded, terrain);
        // Chasing the unseen player: it walks up to the minimum range only when driven.
        const float d = glm::length(ghost->transform().position() - s.player->transform().position());
        if (terrain) {
            EXPECT_LT(d, 3.5f);
        } else {
            EXPECT_GT(d, 4.9f);
        }
    }
}

TEST(GhostStalker, NoNumberGoesBadWhenTheStalkerStandsInThePlayerOrLosesIt) {
    Stage s(0);
    auto* ghost = s.stalker<game::NPCMovement>({0, 0.9f, 0}, [](auto& m) { m.myState = game::NPC::Chasing; }, true);
    s.w.advance(0.5f);
    auto finite = [](Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    EXPECT_TRUE(finite(ghost->transform().position()));
    EXPECT_TRUE(finite(ghost->transform().forward()));
    EXPECT_TRUE(std::isfinite(s.health->health));
    // The player gone: the stalker stands, the teleport and retreat still do nothing bad.
    s.w.scene().destroy(*s.player);
    s.w.advance(0.5f);
    ghost->TeleportEnemy();
    ghost->Teleportaway();
    s.w.advance(0.5f);
    EXPECT_TRUE(finite(ghost->transform().position()));
}

TEST(GhostStalker, OneThatFellOutOfTheHouseLandsWhereItsTeleportBringsIt) {
    // Off the floor's edge it falls for 15 s (at 147 m/s by then), until its teleport brings it back.
    Stage s(180);
    auto* ghost = s.stalker<game::NPCMovement2>({100, 0.98f, 100}, [](auto& m) { m.teleportRepeating = 100; }, true);
    s.w.advance(14.9f);
    ASSERT_LT(ghost->transform().position().y, -1000);
    s.w.advance(2);
    EXPECT_TRUE(ghost->isGrounded);
    EXPECT_NEAR(ghost->transform().position().y, 0.725f, 0.02f);
    EXPECT_LT(glm::length(ghost->transform().position() - s.player->transform().position()), 3.0f);
}

TEST(HexmorraGone, AFallenGhostComesBackAtHerHeightWithoutTheSpeedOfHerFall) {
    struct Case {
        const char* what;
        bool floor;
    };
    for (const Case& c : {Case{"no floor anywhere: she falls for ever", false}, Case{"fallen through the floor", true}}) {
        SCOPED_TRACE(c.what);
        Stage s(0, c.floor ? "Terrain" : "");
        auto* ghost = s.stalker<game::NPCMovement>({3, 0.9f, 3}, nullptr, true);
        s.w.add<game::HexmorraGone>(ghost->object());
        s.w.frames(1);
        if (c.floor) {
            // Below the house and falling fast, as if she had gone through it.
            ghost->transform().setPosition({3, -13, 3});
            ghost->object().getComponent<Rigidbody>()->setVelocity({0, -40, 0});
        }
        float lowest = 0;
        int comebacks = 0;
        float last = ghost->transform().position().y;
        for (int i = 0; i < 60 * 8; ++i) {
            s.w.frames(1);
            const float y = ghost->transform().position().y;
            ASSERT_TRUE(std::isfinite(y));
            if (y > last + 5) {
                ++comebacks;
                EXPECT_FLOAT_EQ(y, game::HexmorraGone::kBackAt);
            }
            lowest = std::min(lowest, y);
            last = y;
        }
        EXPECT_TRUE(s.w.logged("FAlling!!"));
        if (c.floor) {
            // Put back once, she lands on the floor and stays on it.
            EXPECT_EQ(comebacks, 1);
            EXPECT_NEAR(ghost->transform().position().y, 0.725f, 0.02f);
        } else {
            // Each fall is as fast as the first, so she is caught as soon as she passes -12.
            EXPECT_GE(comebacks, 3);
            EXPECT_GE(lowest, -12.3f);
        }
    }
}

// ---- the floating stalker ----

// The player's middle on the upper floor below the floating stalker's height, as in the attic room.
constexpr float kBelowThornelMan = game::ThornelManMovement::kHoldHeight - 1.5f;

TEST(ThornelManMovement, SeenByFacingAloneButDrainingOnlyThroughClearLines) {
    struct Case {
        const char* what;
        float ghostZ;
        bool wall;
        bool visible;
        game::NPCS state;
        bool drains;
    };
    const Case cases[] = {
        {"in view, clear", 4, false, true, game::NPCS::Idle, true},
        {"in view through a wall", 4, true, true, game::NPCS::Chasing, false},
        {"behind, past the minimum range", -4, false, false, game::NPCS::Chasing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // It is held at its height, so the player stands below it as in the house.
        Stage s(0, "Terrain", kBelowThornelMan);
        if (c.wall) s.wallAt(c.ghostZ / 2, "Terrain");
        auto* ghost = s.stalker<game::ThornelManMovement>({0, game::ThornelManMovement::kHoldHeight, c.ghostZ});
        s.health->healthDecayRate = 6;
        s.w.frames(1);
        const float before = s.health->health;
        s.w.frames(1);
        EXPECT_EQ(ghost->isVisible, c.visible);
        EXPECT_EQ(static_cast<int>(ghost->myState), static_cast<int>(c.state));
        // It drains at the health's own rate: it writes none.
        EXPECT_NEAR(s.lost(before), c.drains ? 6 * kDt : 0, 1e-4f);
        EXPECT_FLOAT_EQ(ghost->transform().position().y, game::ThornelManMovement::kHoldHeight);
    }
}

TEST(ThornelManMovement, ANearSightingPullsTheViewThreeTimesInItsFirstFrameThenTwice) {
    Stage s(15, "Terrain", kBelowThornelMan);
    s.stalker<game::ThornelManMovement>({0, game::ThornelManMovement::kHoldHeight, 4});
    SceneObject& lookAt = *s.w.find("LookAt");
    EXPECT_EQ(pullsInOneFrame(s, lookAt), 3);
    EXPECT_EQ(pullsInOneFrame(s, lookAt), 2);
}

TEST(ThornelManMovement, TheTeleportLandsOverTheHouseOnlyAndTheRetreatStaysInItsBox) {
    for (const char* tag : {"House", "Terrain"}) {
        SCOPED_TRACE(tag);
        Stage s(180, tag);
        auto* ghost = s.stalker<game::ThornelManMovement>({0, 0.9f, 4}, [](auto& m) { m.teleportPositionY = 1.25f; });
        s.w.frames(1);
        const Vector3 before = ghost->transform().position();
        ghost->TeleportEnemy();
        const Vector3 at = ghost->transform().position();
        if (tag == std::string("House")) {
            // On the floor's top below the point behind the player, lifted by the box's height.
            EXPECT_NEAR(glm::length(at - Vector3(0, 1.25f, 2.5f)), 0, 1e-3f);
        } else {
            EXPECT_EQ(at, before);
        }
    }
    // A box given with its bounds the wrong way round still yields points between them.
    Stage s;
    auto* ghost = s.stalker<game::ThornelManMovement>({0, 3, 4}, [](auto& m) {
        m.teleportPositionXmax = 54;
        m.teleportPositionXmin = 57.7f;
        m.teleportPositionZmax = 6.4f;
        m.teleportPositionZmin = 14.1f;
        m.teleportPositionY = 5.368045f;
    });
    s.w.frames(1);
    for (int i = 0; i < 200; ++i) {
        ghost->Teleportaway();
        const Vector3 at = ghost->transform().position();
        ASSERT_GE(at.x, 54);
        ASSERT_LE(at.x, 57.7f);
        ASSERT_GE(at.z, 6.4f);
        ASSERT_LE(at.z, 14.1f);
        ASSERT_FLOAT_EQ(at.y, 5.368045f);
    }
}

TEST(ThornelManMovement, AGlidePlateTaggedHouseHoldsItsBodyGrounded) {
    // As in the attic room: a small ball at the hold height resting on a plate just below it.
    Stage s(180, "", kBelowThornelMan);
    s.w.box("Plate", {0, 5.27f, 0}, {10, 0.056f, 10}, "House");
    auto* ghost = s.stalker<game::ThornelManMovement>({0, game::ThornelManMovement::kHoldHeight, 5}, nullptr, true, true);
    bool everUngrounded = false;
    for (int i = 0; i < 120; ++i) {
        s.w.frames(1);
        if (i > 5 && !ghost->isGrounded) everUngrounded = true;
    }
    EXPECT_FALSE(everUngrounded);
    EXPECT_FLOAT_EQ(ghost->transform().position().y, game::ThornelManMovement::kHoldHeight);
    // It glides toward the unseen player.
    EXPECT_LT(glm::length(ghost->transform().position() - Vector3(0, 5.368045f, 0)), 4.0f);
}

}  // namespace
