// The waypoints the monsters patrol in the real house: each stands on the navigation mesh of its storey,
// and with the doors as the level starts the monster can walk from each to each.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavSystem.h"
#include "tests/support/LevelEngine.h"

using namespace hex;

TEST(ScenWaypoints, EveryWaypointIsOnTheMeshAndReachableFromEveryOther) {
    const std::unique_ptr<Engine> level = hex::test::levelEngine(true);
    ASSERT_NE(level, nullptr);
    Engine& engine = *level;
    engine.frame(1.0f / 60);  // the doors take up their starting state
    NavSystem& nav = *engine.system<NavSystem>();
    ASSERT_TRUE(nav.hasMesh());

    std::vector<Vector3> points;
    const SceneObject* start = engine.scenes().find("BabyStartPos");
    ASSERT_NE(start, nullptr);
    Vector3 startOnMesh;
    EXPECT_TRUE(nav.samplePosition(start->transform().position(), 0.5f, startOnMesh)) << "the monster's mark";
    for (int i = 1; i <= 7; ++i) {
        const std::string name = "Nav" + std::to_string(i);
        const SceneObject* o = engine.scenes().find(name);
        ASSERT_NE(o, nullptr) << name;
        Vector3 on;
        ASSERT_TRUE(nav.samplePosition(o->transform().position(), 0.5f, on)) << name << " is off the mesh";
        EXPECT_LT(glm::length(on - o->transform().position()), 0.3f) << name << " stands beside the mesh";
        points.push_back(o->transform().position());
    }
    std::vector<Vector3> corners;
    for (size_t i = 0; i < points.size(); ++i) {
        for (size_t j = 0; j < points.size(); ++j)
            if (i != j) {
                EXPECT_TRUE(nav.findPath(points[i], points[j], corners)) << "Nav" << i + 1 << " to Nav" << j + 1;
            }
    }
}
