// The doors of the real "Scen" level on its navigation mesh: a shut door leaves no route through its
// doorway (a room with another way in is reached the long way round), an open one lets the route
// straight through; and with the doors as the level starts, every patrol waypoint is reachable from the
// spawn, so the self-play walk and the monsters still get round the house.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavSystem.h"
#include "game/doors/DoorOpenClosed.h"
#include "tests/support/LevelEngine.h"

using namespace hex;

namespace {

float routeLength(const std::vector<Vector3>& corners) {
    float n = 0;
    for (size_t i = 1; i < corners.size(); ++i) n += glm::length(corners[i] - corners[i - 1]);
    return n;
}

class HouseDoorsNav : public ::testing::Test {
protected:
    void SetUp() override {
        engine = test::levelEngine(true);
        ASSERT_NE(engine, nullptr);
        engine->frame(1.0f / 60);
        nav = engine->system<NavSystem>();
        ASSERT_NE(nav, nullptr);
        ASSERT_TRUE(nav->hasMesh());
    }
    std::unique_ptr<Engine> engine;
    NavSystem* nav = nullptr;
};

TEST_F(HouseDoorsNav, AShutDoorClosesItsDoorwayToRoutesAndAnOpenOneLetsThemThrough) {
    int doors = 0;
    for (SceneObject* o : engine->scenes().current().objects()) {
        auto* watcher = o->getComponent<game::DoorOpenClosed>();
        if (!watcher) continue;
        auto* stop = watcher->doorStop.get();
        ASSERT_NE(stop, nullptr) << o->path();
        ++doors;
        SCOPED_TRACE(o->path());
        // A step out from the doorway on either side, on its floor.
        const Transform& t = stop->transform();
        const Vector3 floor = t.position() - Vector3(0, 0.9f, 0);
        const Vector3 out = t.rotation() * Vector3(0, 0, 0.7f);
        const Vector3 a = floor - out, b = floor + out;
        std::vector<Vector3> corners;

        stop->setEnabled(true);
        const bool shut = nav->findPath(a, b, corners);
        if (shut) EXPECT_GT(routeLength(corners), 4.0f) << "round by another way, never through the shut door";
        EXPECT_GT(nav->closedPolygonCount(), 0);

        stop->setEnabled(false);
        ASSERT_TRUE(nav->findPath(a, b, corners)) << "through the open doorway";
        EXPECT_LT(routeLength(corners), 2.0f);
        stop->setEnabled(!watcher->doorOpen);
    }
    EXPECT_EQ(doors, 15);
}

TEST_F(HouseDoorsNav, EveryWaypointIsReachableFromTheSpawnWithTheDoorsAsTheLevelStarts) {
    SceneObject* spawn = engine->scenes().find("PlayerSpawn");
    ASSERT_NE(spawn, nullptr);
    for (int i = 1; i <= 7; ++i) {
        SceneObject* wp = engine->scenes().find("Nav" + std::to_string(i));
        ASSERT_NE(wp, nullptr);
        std::vector<Vector3> corners;
        EXPECT_TRUE(nav->findPath(spawn->transform().position(), wp->transform().position(), corners))
            << wp->name();
    }
}

}  // namespace
