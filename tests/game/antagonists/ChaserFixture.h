#pragma once
// The baby monster as the level has it (its prefab, clips and eye) on a small navigation mesh: a
// 30 x 30 m floor with the seven waypoints spread over it, a player with health and the music holders.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/io/SceneLoader.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSystem.h"
#include "game/antagonists/AIfollow.h"
#include "game/atmosphere/MusicFade.h"
#include "game/atmosphere/PlayBackgroundSound.h"
#include "game/health/PlayerHealth.h"
#include "tests/support/BehaviourWorld.h"

namespace chaser_test {

using namespace hex;
using hex::test::BehaviourWorld;

class ChaserWorld : public ::testing::Test {
protected:
    // Waypoints far enough apart that each arrival is its own walk.
    static constexpr Vector3 kWaypoints[7] = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10},
                                              {0, 0, -12},   {12, 0, 0},   {-12, 0, 0}};

    ChaserWorld() {
        w.engine().addSystem(std::make_unique<NavSystem>(w.engine()));
        fresh();
    }

    /// An empty scene with the floor, the waypoints and the music holders again (for a table's next case).
    void fresh() {
        w.load("Ground" + std::to_string(++loads));
        w.box("Floor", {0, -0.1f, 0}, {30, 0.2f, 30});
        for (int i = 0; i < 7; ++i) w.make("Nav" + std::to_string(i + 1), kWaypoints[i]);
        EXPECT_TRUE(w.engine().system<NavSystem>()->bake());
        chaseMusic = &w.make("ChaseMusic", {}, [](SceneObject& o) {
            o.addComponent<AudioSource>()->playOnAwake = false;
            o.addComponent<game::PlayBackgroundSound>();
        });
        music = &w.make("BackgroundMusic", {}, [](SceneObject& o) {
            o.addComponent<AudioSource>()->loop = true;
            o.addComponent<game::MusicFade>();
        });
    }

    /// The monster at `at` facing +z, its scene references filled as the level fills them.
    void monster(Vector3 at, float yaw = 0) {
        SceneLoader loader(w.engine(), HEXHOUSE_DATA_DIR);
        LoadReport report;
        baby = loader.loadPrefab(w.scene(), "BabyChaser", report);
        ASSERT_TRUE(baby && report.ok()) << (report.problems.empty() ? "" : report.problems[0]);
        baby->setActive(false);
        baby->transform().setPosition(at);
        baby->transform().setEulerAngles({0, yaw, 0});
        ai = baby->getComponent<game::AIfollow>();
        ai->player.reset(&w.player());
        ai->followSoundHolder.reset(chaseMusic);
        ai->musicHolder.reset(music);
        baby->setActive(true);
        anim = baby->getComponent<Animation>();
        agent = baby->getComponent<NavMeshAgent>();
    }

    /// The player standing at `feet` with full health; a bite costs `damage`.
    game::PlayerHealth& player(Vector3 feet, float damage = 25) {
        // The chaser already asked for the player, so it is there: its health is added now.
        SceneObject& p = w.player(feet);
        p.transform().setPosition(feet);
        auto* health = p.getComponent<game::PlayerHealth>();
        if (!health) health = w.add<game::PlayerHealth>(p);
        health->BabyDamage = damage;
        return *health;
    }

    /// Puts the player `metres` ahead on the monster's way to its first waypoint, where its swaying
    /// eye finds them; whether it has within 3 s. The frame after the sighting has run too: the eye
    /// sits below the body, so the chaser acts on what its eye saw a frame later, as in the level.
    bool standAhead(float metres) {
        w.frames(1);
        SceneObject* t = ai->target.get();
        if (!t) return false;
        Vector3 way = t->transform().position() - baby->transform().position();
        way.y = 0;
        place(baby->transform().position() + glm::normalize(way) * metres);
        if (!until([&] { return ai->seePlayer; }, 3)) return false;
        w.frames(1);
        return true;
    }

    void place(Vector3 feet) { w.player().transform().setPosition(feet); }
    float clipSpeed(const char* clip) { return anim->state(clip)->speed; }
    std::string targetName() { return ai->target.get() ? ai->target.get()->name() : std::string(); }
    /// Runs frames until `done` holds or `seconds` pass; whether it held.
    template <class F>
    bool until(F done, float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * BehaviourWorld::kFps); i < n; ++i) {
            if (done()) return true;
            w.frames(1);
        }
        return done();
    }

    hex::test::BehaviourWorld w;
    int loads = 0;
    SceneObject* chaseMusic = nullptr;
    SceneObject* music = nullptr;
    SceneObject* baby = nullptr;
    game::AIfollow* ai = nullptr;
    Animation* anim = nullptr;
    NavMeshAgent* agent = nullptr;
};

}  // namespace chaser_test
