// The furniture of the real "Scen" level, placed by hand, against the house's shell: nothing solid may
// stand in a wall or in a doorway. A solid collider baked into the navigation mesh in a doorway cuts a
// room off for the player and the monsters alike; one sunk into a wall pokes out on the other side.
// Movable parts (doors, drawers, pictures) are not baked and may touch walls and fill doorways.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/SceneLoader.h"
#include "engine/physics/BoxCollider.h"

using namespace hex;

namespace {

struct Box {
    Vector3 lo{1e9f}, hi{-1e9f};
    // Overlap deeper than a touch: furniture stands flush against walls.
    bool cuts(const Box& o, float slack = 0.005f) const {
        return lo.x < o.hi.x - slack && o.lo.x < hi.x - slack && lo.y < o.hi.y - slack && o.lo.y < hi.y - slack &&
               lo.z < o.hi.z - slack && o.lo.z < hi.z - slack;
    }
};

Box worldBox(const BoxCollider& c) {
    Box b;
    const Transform& t = c.object().transform();
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner = c.center + 0.5f * c.size * Vector3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        const Vector3 p = t.transformPoint(corner);
        b.lo = glm::min(b.lo, p);
        b.hi = glm::max(b.hi, p);
    }
    return b;
}

const SceneObject& rootOf(const SceneObject& o) {
    const Transform* t = &o.transform();
    while (t->parent()) t = t->parent();
    return t->object();
}

class ScenFurniture : public ::testing::Test {
protected:
    void SetUp() override {
        EngineConfig cfg;
        cfg.mode = EngineConfig::Mode::Headless;
        cfg.dataDir = HEXHOUSE_DATA_DIR;
        engine = std::make_unique<Engine>(cfg);
        engine->log().setEcho(false);
        SceneLoader::install(*engine, cfg.dataDir);
        ASSERT_TRUE(engine->scenes().loadNow("Scen"));
        for (SceneObject* o : engine->scenes().current().objects()) {
            auto* c = o->getComponent<BoxCollider>();
            if (!c || c->isTrigger) continue;
            const std::string root = rootOf(*o).name();
            if (root == "House") {
                if (o->name().rfind("Wall", 0) == 0 || o->name() == "Banister") walls.push_back({o, worldBox(*c)});
            } else if (root != "Player" && c->navigationStatic) {
                solids.push_back({o, worldBox(*c)});
            }
        }
    }

    /// The walkable gap under each door lintel (the house's doorways show 2.05 m high and are solid from
    /// 2.2 m; windows' lintels start at 2.0 m), reaching well out from the wall on both sides where a body walks through.
    std::vector<Box> doorways() const {
        const float floors[] = {0.0f, 2.85f, -2.6f};
        std::vector<Box> out;
        for (const auto& [o, b] : walls) {
            if (o->name() != "Wall lintel") continue;
            for (float base : floors) {
                if (std::abs(b.lo.y - (base + 2.2f)) > 0.01f) continue;
                Box gap = b;
                gap.lo.y = base + 0.1f;
                gap.hi.y = base + 1.95f;
                const bool alongX = b.hi.x - b.lo.x > b.hi.z - b.lo.z;
                (alongX ? gap.lo.z : gap.lo.x) -= 0.6f;
                (alongX ? gap.hi.z : gap.hi.x) += 0.6f;
                out.push_back(gap);
            }
        }
        return out;
    }

    std::unique_ptr<Engine> engine;
    std::vector<std::pair<SceneObject*, Box>> walls, solids;
};

TEST_F(ScenFurniture, NothingSolidStandsInAWallOrADoorway) {
    const std::vector<Box> gaps = doorways();
    // The house has 20 doorways over its storeys; finding none means the
    // shell's naming changed and this test would pass on nothing.
    ASSERT_GE(gaps.size(), 15u);
    ASSERT_GE(solids.size(), 30u);
    for (const auto& [o, b] : solids) {
        for (const auto& [w, wb] : walls)
            EXPECT_FALSE(b.cuts(wb)) << o->path() << " stands in " << w->path() << " at " << wb.lo.x << ", "
                                     << wb.lo.z;
        for (const Box& g : gaps)
            EXPECT_FALSE(b.cuts(g, 0)) << o->path() << " blocks the doorway at " << (g.lo.x + g.hi.x) / 2 << ", "
                                       << (g.lo.y - 0.1f) << ", " << (g.lo.z + g.hi.z) / 2;
    }
}

TEST_F(ScenFurniture, MovablePartsOfFurnitureAreNotBakedIntoTheNavigationMesh) {
    // Doors and drawers swing or slide later; baked, they would leave a hole where they stood shut.
    int movable = 0;
    for (SceneObject* o : engine->scenes().current().objects()) {
        const std::string n = o->name();
        const bool numbered = n.size() > 4 && n[4] >= '1' && n[4] <= '9';  // Door1.. of the cupboards
        const bool moves = n.rfind("Drawer", 0) == 0 || (n.rfind("Door", 0) == 0 && numbered) ||
                           n.rfind("GlassDoor", 0) == 0 || n == "SafeDoor" || n == "Leaf";
        if (!moves || rootOf(*o).name() == "House") continue;
        auto* c = o->getComponent<BoxCollider>();
        ASSERT_NE(c, nullptr) << o->path() << " has nothing to open it by";
        EXPECT_FALSE(c->navigationStatic) << o->path();
        ++movable;
    }
    EXPECT_GE(movable, 20);
}

}  // namespace
