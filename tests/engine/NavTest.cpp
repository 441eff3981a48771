// Navigation: bake from static colliders, the bake cache, agents on stairs, doors that hold agents,
// snapping and unreachable destinations.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"

using namespace hex;

namespace {

// Stand-in for the physics colliders: an axis-aligned box (before the object's transform).

struct TempCacheDir {
    // Root of the private cache; XDG_CACHE_HOME points here for as long as this object lives.
    std::string path;
    std::string saved;
    // Tells a variable that was unset from one set to an empty string, as saved is empty in both
    // cases.
    bool hadSaved = false;
    TempCacheDir() {
        char tmpl[] = "/tmp/hexnavXXXXXX";
        // mkdtemp writes the finished name over the X's, so tmpl has to be a writable array and
        // not a pointer to a literal.
        path = mkdtemp(tmpl);
        if (const char* x = std::getenv("XDG_CACHE_HOME")) {
            // Copied before setenv below, which may invalidate the pointer that getenv returned.
            saved = x;
            hadSaved = true;
        }
        setenv("XDG_CACHE_HOME", path.c_str(), 1);
    }
    // Puts the environment back as it was found, then deletes the directory. The error_code
    // overload keeps a failed delete from throwing out of the destructor.
    ~TempCacheDir() {
        if (hadSaved) setenv("XDG_CACHE_HOME", saved.c_str(), 1);
        else unsetenv("XDG_CACHE_HOME");
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // Lists the cache files the bakes have written. directory_iterator throws if the hexhouse
    // directory does not exist, so call this only after a bake has been stored.
    std::vector<std::filesystem::path> files() const {
        std::vector<std::filesystem::path> out;
        for (auto& e : std::filesystem::directory_iterator(path + "/hexhouse")) out.push_back(e.path());
        return out;
    }
};

using Builder = std::function<void(Scene&)>;

// Makes an object with one box collider. center is the middle of the box and size its full edge
// lengths, so a floor at y -0.1 with height 0.2 has its top at y 0. The object is returned so that
// callers can turn it or change its collider.
SceneObject& box(Scene& s, const std::string& name, Vector3 center, Vector3 size, bool navStatic = true) {
    auto& o = s.createObject(name);
    o.transform().setPosition(center);
    auto* b = o.addComponent<BoxCollider>();
    b->size = size;
    b->navigationStatic = navStatic;
    return o;
}

// Two storeys: ground floor 10 x 10 at y 0, a gallery over z 7..10 at y 3, and a 2 m wide flight of
// fifteen 0.2 m steps along z from 2 to 7 under x 4..6.
void twoStoreys(Scene& s) {
    box(s, "Ground", {5, -0.1f, 5}, {10, 0.2f, 10});
    box(s, "Gallery", {5, 2.9f, 8.5f}, {10, 0.2f, 3});
    const float run = 5.0f / 15;
    for (int i = 1; i <= 15; ++i) {
        const float top = 0.2f * i;
        // Each step is a solid block standing on the floor, so its centre is at half its height.
        // Step 15 has its top at 3.0, level with the gallery, and covers z 6.67 to 7, where the
        // gallery begins.
        box(s, "Step" + std::to_string(i), {5, top / 2, 2 + run * (i - 0.5f)}, {2, top, run});
    }
}

// The same storeys joined by a 30 degree ramp instead of steps.
void twoStoreysByRamp(Scene& s) {
    box(s, "Ground", {5, -0.1f, 5}, {10, 0.2f, 10});
    box(s, "Gallery", {5, 2.9f, 8.5f}, {10, 0.2f, 3});
    // A pitch of -30 lifts the +z end. The 6 m top face rises 6 * sin 30 = 3 m, and the odd centre
    // allows for the slab's thickness: the face runs from about y 0 at z 1.9 to y 3 at z 7.1, so
    // it just overlaps the gallery.
    box(s, "Ramp", {5, 1.42f, 4.55f}, {2, 0.2f, 6}).transform().setEulerAngles({-30, 0, 0});
}

// Two rooms of 6 x 6 side by side, split at x 6 by a wall with a 1.2 m doorway at z 2.4..3.6.
void twoRooms(Scene& s) {
    box(s, "Floor", {6, -0.1f, 3}, {12, 0.2f, 6});
    // The walls are 0.2 thick, so their faces lie at x 5.9 and 6.1. The limits in the door and
    // raycast tests are counted from there.
    box(s, "WallSouth", {6, 1.5f, 1.2f}, {0.2f, 3, 2.4f});
    box(s, "WallNorth", {6, 1.5f, 4.8f}, {0.2f, 3, 2.4f});
}

// Runs a real Engine and NavSystem on scenes built in code. load hands a Builder to the scene
// loader, and the mesh is baked by the time it returns; the tests then query nav() or add agents
// and run frames with seconds().
class NavFixture : public ::testing::Test {
protected:
    NavFixture() { makeEngine(); }

    // Stands in for a new run of the program: the engine and whatever it holds in memory go, while
    // the cache directory stays. The reset comes first so that the old engine is gone before the
    // new one is constructed.
    void makeEngine() {
        engine.reset();
        engine = std::make_unique<Engine>();
        engine->addSystem(std::make_unique<NavSystem>(*engine));
        engine->scenes().setLoader([this](Scene& s) {
            // build is empty until the first load, and calling an empty std::function throws.
            if (build) build(s);
            return true;
        });
    }
    // The scene name stays the same, so what a load contains depends on the builder alone. The
    // ASSERT inside needs a void function, and its failure leaves only load, not the test that
    // called it.
    void load(Builder b) {
        build = std::move(b);
        ASSERT_TRUE(engine->scenes().loadNow("Scen"));
    }
    NavSystem& nav() { return *engine->system<NavSystem>(); }
    Scene& scene() { return engine->scenes().current(); }
    // Adds an agent to the scene that is already loaded. The position is set before the component
    // is added, so the agent does not start out at the origin.
    NavMeshAgent& agent(Vector3 at, float radius = 0.3f) {
        auto& o = scene().createObject("Agent");
        o.transform().setPosition(at);
        auto* a = o.addComponent<NavMeshAgent>();
        a->radius = radius;
        a->height = 1.6f;
        return *a;
    }
    // Runs whole frames of 1/60 s, with the count cut down to an integer: 0.5 gives 30 frames. The
    // step passed in is unscaled; timeScale is left to the engine.
    void seconds(float s) {
        for (int i = 0, n = static_cast<int>(s * 60); i < n; ++i) engine->frame(1.0f / 60);
    }
    // Distance over the ground only. Height is left out, so tests that care about the storey check
    // y separately.
    static float flat(const Vector3& a, const Vector3& b) { return glm::length(Vector2(a.x - b.x, a.z - b.z)); }
    // The search goes on one character after each hit, so overlapping matches count too. An empty
    // what would match at every position, so callers must not pass one.
    static int count(const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
        return n;
    }

    TempCacheDir cache;  // before the engine, so the system sees it
    Builder build;
    // Members are destroyed in reverse order, so the engine goes first, while the builder its
    // loader reads and the cache directory still exist.
    std::unique_ptr<Engine> engine;
};

TEST_F(NavFixture, StoreysJoinedByStairsBakeIntoOneConnectedMesh) {
    // The loop's build hides the fixture's member of the same name; load copies it into that
    // member.
    for (auto [name, build] : {std::pair<const char*, Builder>{"steps", twoStoreys}, {"ramp", twoStoreysByRamp}}) {
        SCOPED_TRACE(name);
        load(build);
        ASSERT_TRUE(nav().hasMesh());
        std::vector<Vector3> corners;
        EXPECT_TRUE(nav().findPath({1, 0, 1}, {5, 3, 9.5f}, corners));
        ASSERT_GE(corners.size(), 2u);
        // The storeys overlap in x and z, so only the height of the last corner tells whether the
        // path ended on the gallery or on the floor below it.
        EXPECT_NEAR(corners.back().y, 3.0f, 0.05f);
        EXPECT_NEAR(corners.front().y, 0.0f, 0.05f);
        // Going down again ends under the gallery, not on it.
        EXPECT_TRUE(nav().findPath({5, 3, 9.5f}, {5, 0, 9.5f}, corners));
        EXPECT_NEAR(corners.back().y, 0.0f, 0.05f);
    }
}

TEST_F(NavFixture, OnlyEnabledSolidStaticCollidersOnActiveObjectsShapeTheMesh) {
    // A wall right across a 10 x 4 floor: if it is baked, there is no way from one end to the other.
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> tweak;
        bool blocks;
    };
    const Case cases[] = {
        {"static wall", [](SceneObject&) {}, true},
        {"trigger", [](SceneObject& o) { o.getComponent<BoxCollider>()->isTrigger = true; }, false},
        {"disabled", [](SceneObject& o) { o.getComponent<BoxCollider>()->setEnabled(false); }, false},
        {"inactive object", [](SceneObject& o) { o.setActive(false); }, false},
        {"not navigation static", [](SceneObject& o) { o.getComponent<BoxCollider>()->navigationStatic = false; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tweak runs inside the builder, so the wall already has its final state when the bake
        // gathers colliders.
        load([&c](Scene& s) {
            box(s, "Floor", {5, -0.1f, 2}, {10, 0.2f, 4});
            c.tweak(box(s, "Wall", {5, 1.5f, 2}, {0.2f, 3, 4}));
        });
        std::vector<Vector3> corners;
        EXPECT_EQ(nav().findPath({1, 0, 2}, {9, 0, 2}, corners), !c.blocks);
    }
}

TEST_F(NavFixture, AgentClimbsStairsToWaypointOnUpperStoreyAndStopsWithinStoppingDistance) {
    struct Case {
        float stopping;
        float speed;
    };
    for (Case c : {Case{0.0f, 3.5f}, Case{0.5f, 2.2f}, Case{1.5f, 3.8f}}) {
        SCOPED_TRACE("stoppingDistance " + std::to_string(c.stopping));
        load(twoStoreys);
        auto& a = agent({1, 0, 1});
        a.stoppingDistance = c.stopping;
        a.speed = c.speed;
        const Vector3 waypoint(8, 3, 9);
        ASSERT_TRUE(a.setDestination(waypoint));
        // No frame has run yet: the path is planned within setDestination, so it is there at once
        // and nothing is pending.
        EXPECT_TRUE(a.hasPath());
        EXPECT_FALSE(a.pathPending());
        // The way by the stairs is roughly 13.5 m, about 6 s at the slowest speed of 2.2, so after
        // 20 s the agent should long be at rest.
        seconds(20);
        const Vector3 at = a.transform().position();
        EXPECT_NEAR(at.y, 3.0f, 0.05f);
        EXPECT_LE(flat(at, waypoint), c.stopping + 0.05f);
        EXPECT_LE(a.remainingDistance(), c.stopping + 0.05f);
        EXPECT_LT(glm::length(a.velocity()), 0.01f);
        seconds(1);  // and it stays there
        EXPECT_LT(glm::length(a.transform().position() - at), 1e-3f);
    }
}

TEST_F(NavFixture, AgentStandsStillWhileTimeStandsStill) {
    load(twoRooms);
    auto& a = agent({2, 0, 3});
    a.setDestination({10, 0, 3});
    // The frames still run with a full 1/60 step, so an agent that moved by unscaled time would
    // show up here.
    engine->time().timeScale = 0;
    seconds(1);
    EXPECT_LT(flat(a.transform().position(), {2, 0, 3}), 1e-4f);
    engine->time().timeScale = 1;
    seconds(1);
    EXPECT_GT(a.transform().position().x, 3.0f);
}

TEST_F(NavFixture, ClosedDoorHoldsAgentAtTheDoorwayUntilReleased) {
    enum class Release { Disable, Deactivate, Destroy };
    struct Case {
        const char* name;
        Release release;
        bool rotatedParent;  // door box described in a parent turned a quarter round
    };
    for (Case c : {Case{"disable", Release::Disable, false}, Case{"deactivate", Release::Deactivate, false},
                   Case{"destroy", Release::Destroy, false}, Case{"rotated", Release::Disable, true}}) {
        SCOPED_TRACE(c.name);
        load(twoRooms);
        auto& door = scene().createObject("Door");
        door.transform().setPosition({6, 1, 3});
        auto* ob = door.addComponent<NavMeshObstacle>();
        if (c.rotatedParent) {
            door.transform().setEulerAngles({0, 90, 0});
            // A quarter turn about y swaps the box's x and z, so this covers the same doorway as
            // the unturned box below.
            ob->size = {1.2f, 2, 0.2f};
        } else {
            ob->size = {0.2f, 2, 1.2f};
        }
        auto& a = agent({2, 0, 3});
        const Vector3 goal(10, 0, 3);
        ASSERT_TRUE(a.setDestination(goal));
        seconds(5);
        const Vector3 held = a.transform().position();
        EXPECT_GT(held.x, 5.3f) << "walks up to the door";
        // The door's face is at x 5.9 and the radius is 0.3, so the agent's centre has to stop at
        // 5.6, with 2 cm allowed.
        EXPECT_LT(held.x, 5.9f - a.radius + 0.02f) << "but not into it";
        EXPECT_TRUE(a.hasPath());
        // From x 5.6 to the goal at x 10 is 4.4 m. A remainder near 0 would mean that the agent
        // took the door for its destination.
        EXPECT_GT(a.remainingDistance(), 3.5f);
        // The route still runs through the doorway.
        ASSERT_FALSE(a.pathCorners().empty());
        EXPECT_LT(flat(a.pathCorners().back(), goal), 0.05f);

        // The agent is not given its destination again after this; the door going away has to be
        // enough to set it moving, whichever way it goes.
        switch (c.release) {
            case Release::Disable: ob->setEnabled(false); break;
            case Release::Deactivate: door.setActive(false); break;
            case Release::Destroy: scene().destroy(door); break;
        }
        seconds(5);
        EXPECT_LT(flat(a.transform().position(), goal), 0.05f);
    }
}

// A door that carves: its doorway's floor is closed to routes while the obstacle is on (also when it
// was off as the scene loaded, a door standing open), open again when it is off; an agent held by the
// closed door walks on once it opens; a second doorway takes the route round. The tiles are 4.8 m
// wide from x 0, so a wall at x 4.6 puts its doorway astride a tile's edge, a sliver in the second tile.
TEST_F(NavFixture, CarvingDoorClosesItsDoorwayToRoutesOnlyWhileOn) {
    struct Case {
        const char* name;
        float wallX;
        bool offAtLoad;     // the door stands open when the scene loads
        bool secondDoorway; // another way through the wall at z 0.3..1.5
    };
    for (Case c : {Case{"closed at load", 6, false, false}, Case{"open at load", 6, true, false},
                   Case{"astride a tile edge", 4.6f, false, false}, Case{"second doorway", 6, false, true}}) {
        SCOPED_TRACE(c.name);
        // Set by the builder while load runs, so it can be used only after load has returned.
        NavMeshObstacle* ob = nullptr;
        load([&](Scene& s) {
            box(s, "Floor", {6, -0.1f, 3}, {12, 0.2f, 6});
            box(s, "WallNorth", {c.wallX, 1.5f, 4.8f}, {0.2f, 3, 2.4f});
            if (c.secondDoorway) {
                box(s, "WallSouth", {c.wallX, 1.5f, 1.95f}, {0.2f, 3, 0.9f});
            } else {
                box(s, "WallSouth", {c.wallX, 1.5f, 1.2f}, {0.2f, 3, 2.4f});
            }
            auto& door = s.createObject("Door");
            door.transform().setPosition({c.wallX, 1, 3});
            ob = door.addComponent<NavMeshObstacle>();
            // The box is 0.6 deep against a wall of 0.2, so it reaches 0.2 m past the wall on both
            // sides and fills the doorway's full width.
            ob->size = {0.6f, 2, 1.2f};
            ob->carving = true;
            if (c.offAtLoad) ob->setEnabled(false);
        });
        const Vector3 from(2, 0, 3), to(10, 0, 3);
        std::vector<Vector3> corners;
        if (c.offAtLoad) {
            EXPECT_TRUE(nav().findPath(from, to, corners));
            // No frame and no bake call comes between this and the next query, so switching the
            // obstacle on must close the floor by the time a path is asked for.
            ob->setEnabled(true);
        }
        if (c.secondDoorway) {
            ASSERT_TRUE(nav().findPath(from, to, corners)) << "round by the other doorway";
            bool south = false;
            // The main doorway begins at z 2.4 and the other ends at z 1.5, so a corner near the
            // wall with z under 1.6 can only belong to the other one.
            for (const Vector3& p : corners) south |= std::abs(p.x - c.wallX) < 0.5f && p.z < 1.6f;
            EXPECT_TRUE(south);
            // With a way round there is no blocked route and no waiting agent, so the remaining
            // checks do not apply.
            continue;
        }
        EXPECT_FALSE(nav().findPath(from, to, corners)) << "no route through a closed door";
        // False from findPath means that the goal was not reached, not that there is no answer:
        // corners still hold the part of the route up to the door.
        ASSERT_FALSE(corners.empty());
        EXPECT_LT(corners.back().x, c.wallX) << "the route stops on this side";
        EXPECT_GT(nav().closedPolygonCount(), 0);
        EXPECT_TRUE(nav().findPath(from, {1, 0, 1}, corners)) << "the rest of the room is untouched";

        auto& a = agent(from);
        // Sent off while the door is shut, so it sets out on a route that stops short. It gets no
        // second call once the door opens and has to find the full route by itself.
        a.setDestination(to);
        seconds(4);
        EXPECT_LT(a.transform().position().x, c.wallX);
        ob->setEnabled(false);
        EXPECT_TRUE(nav().findPath(from, to, corners)) << "an opened door lets the route through";
        EXPECT_EQ(nav().closedPolygonCount(), 0);
        seconds(5);
        EXPECT_LT(flat(a.transform().position(), to), 0.05f);
    }
}

// Without carving the obstacle keeps to the old rule: the route runs on through the doorway.
TEST_F(NavFixture, ObstacleWithoutCarvingLeavesRoutesAlone) {
    load([](Scene& s) {
        twoRooms(s);
        auto& door = s.createObject("Door");
        door.transform().setPosition({6, 1, 3});
        // carving is left unset, so this also pins its default to off.
        door.addComponent<NavMeshObstacle>()->size = {0.6f, 2, 1.2f};
    });
    std::vector<Vector3> corners;
    EXPECT_TRUE(nav().findPath({2, 0, 3}, {10, 0, 3}, corners));
    EXPECT_EQ(nav().closedPolygonCount(), 0);
}

TEST_F(NavFixture, AgentCarriesOnAfterRebakeTeleportOrStop) {
    enum class Upset { Rebake, Teleport, Stop };
    struct Case {
        const char* name;
        Upset upset;
    };
    for (Case c : {Case{"rebake", Upset::Rebake}, Case{"teleport", Upset::Teleport}, Case{"stop", Upset::Stop}}) {
        SCOPED_TRACE(c.name);
        load(twoRooms);
        auto& a = agent({1, 0, 3});
        const Vector3 goal(10, 0, 1);
        a.setDestination(goal);
        seconds(0.5f);
        switch (c.upset) {
            case Upset::Rebake:
                // The new crate changes the geometry, so no cached bake fits and the mesh really
                // is replaced under a walking agent.
                box(scene(), "Crate", {3, 0.5f, 1}, {1, 1, 1});
                ASSERT_TRUE(nav().bake());
                EXPECT_EQ(nav().lastBakeSource(), NavSystem::BakeSource::Built);
                break;
            case Upset::Teleport: a.transform().setPosition({8, 0, 5}); break;
            case Upset::Stop:
                a.isStopped = true;
                seconds(1);
                EXPECT_LT(glm::length(a.velocity()), 1e-4f);
                // isStopped halts the agent but keeps its path, so clearing the flag below is
                // enough to go on, with no new setDestination.
                EXPECT_TRUE(a.hasPath());
                {
                    const Vector3 held = a.transform().position();
                    seconds(1);
                    EXPECT_LT(glm::length(a.transform().position() - held), 1e-4f);
                }
                a.isStopped = false;
                break;
        }
        if (c.upset == Upset::Teleport) {
            // A single frame: an agent pulled back to the position it had before the teleport
            // would be metres away now.
            engine->frame(1.0f / 60);
            EXPECT_LT(flat(a.transform().position(), {8, 0, 5}), 0.1f) << "continues from where it was put";
        }
        seconds(6);
        EXPECT_LT(flat(a.transform().position(), goal), 0.05f);
    }
}

TEST_F(NavFixture, ObstacleAwayFromThePathDoesNotSlowTheAgent) {
    load(twoRooms);
    auto& crate = scene().createObject("Crate");
    crate.transform().setPosition({3, 0.5f, 5});
    crate.addComponent<NavMeshObstacle>()->size = {1, 1, 1};
    auto& a = agent({2, 0, 3});
    a.setDestination({10, 0, 3});
    // The crate covers z 4.5 to 5.5 while the route runs along z 3. The 8 m must be done in 4 s,
    // an average of at least 2 m/s, which leaves little room for needless braking.
    seconds(4);
    EXPECT_LT(flat(a.transform().position(), {10, 0, 3}), 0.05f);
}

TEST_F(NavFixture, OffMeshDestinationsSnapToTheNearestReachablePoint) {
    struct Case {
        const char* name;
        Vector3 destination;
        Vector3 expected;  // where the path must end (y included)
        float tolerance;
    };
    // The floor ends at x 10, but the mesh keeps 0.3 m away from edges, which gives the expected
    // 9.7.
    const Case cases[] = {
        {"above the floor", {2, 1.5f, 3}, {2, 0, 3}, 0.1f},
        {"beyond the edge", {11, 0, 3}, {9.7f, 0, 3}, 0.2f},
        {"below the floor", {8, -1, 2}, {8, 0, 2}, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(twoStoreys);
        auto& a = agent({1, 0, 1});
        // Warnings go to stdout. Only one capture can be open at a time, so each case has to close
        // its own before the next begins.
        testing::internal::CaptureStdout();
        ASSERT_TRUE(a.setDestination(c.destination));
        seconds(8);
        const std::string out = testing::internal::GetCapturedStdout();
        // A snapped destination counts as reached, so it must not bring the warning meant for
        // places with no way to them.
        EXPECT_EQ(count(out, "cannot be reached"), 0) << out;
        ASSERT_FALSE(a.pathCorners().empty());
        EXPECT_LT(glm::length(a.pathCorners().back() - c.expected), c.tolerance);
        EXPECT_LT(glm::length(a.transform().position() - c.expected), c.tolerance);
    }
}

TEST_F(NavFixture, SamplePositionFindsMeshOnlyWithinMaxDistance) {
    load(twoStoreys);
    struct Case {
        Vector3 point;
        float maxDistance;
        bool found;
        float y;
    };
    // The first point is 1 m above the floor, so a distance of 1.5 finds it and 0.5 does not. The
    // last point lies on the floor itself, and a distance of 0 still finds nothing.
    const Case cases[] = {
        {{2, 1, 2}, 1.5f, true, 0},      // in the air over the ground floor
        {{2, 1, 2}, 0.5f, false, 0},     // too far up for that radius
        {{8, 3.4f, 9}, 1, true, 3},      // over the gallery: the nearer storey wins
        {{40, 0, 40}, 5, false, 0},      // far outside
        {{2, 0, 2}, 0, false, 0},        // no search radius
    };
    for (const Case& c : cases) {
        Vector3 out(0);
        EXPECT_EQ(nav().samplePosition(c.point, c.maxDistance, out), c.found) << c.point.x << "," << c.point.y;
        // out is compared only after a hit; what a failed search leaves in it is not laid down
        // here.
        if (c.found) {
            EXPECT_NEAR(out.y, c.y, 0.05f);
        }
    }
}

TEST_F(NavFixture, RaycastOnMeshStopsAtWallsAndPassesDoorways) {
    load(twoRooms);
    Vector3 hit;
    // True means that the ray was stopped, with hit telling where. At z 1 it meets the wall's face
    // at x 5.9, and the mesh already ends about 0.3 before that; at z 3 it passes through the
    // doorway.
    EXPECT_TRUE(nav().raycast({2, 0, 1}, {10, 0, 1}, hit));
    EXPECT_NEAR(hit.x, 5.9f - 0.3f, 0.2f);
    EXPECT_FALSE(nav().raycast({2, 0, 3}, {10, 0, 3}, hit));
}

TEST_F(NavFixture, UnreachableDestinationLogsOnceAndTheRestKeepsRunning) {
    // A second floor across a 2 m gap, no way over.
    load([](Scene& s) {
        box(s, "Floor", {5, -0.1f, 5}, {10, 0.2f, 10});
        box(s, "Island", {16, -0.1f, 5}, {8, 0.2f, 10});
    });
    auto& stuck = agent({2, 0, 5});
    auto& other = agent({2, 0, 2});
    testing::internal::CaptureStdout();
    for (int i = 0; i < 30; ++i) {
        // The goal moves by 1 cm each frame, so these are 30 different requests. Keeping the log
        // to one line therefore cannot rest on comparing destinations for equality.
        stuck.setDestination({16 + i * 0.01f, 0, 5});  // a chaser sets it every frame
        engine->frame(1.0f / 60);
    }
    other.setDestination({8, 0, 8});
    seconds(6);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(count(out, "cannot be reached"), 1) << out;
    EXPECT_NE(out.find("'Agent'"), std::string::npos) << "names the agent";
    EXPECT_TRUE(stuck.pathPartial());
    // It goes as near as it can: the edge of its own floor.
    EXPECT_GT(stuck.transform().position().x, 9.0f);
    // The floor ends at x 10 and the island starts at x 12, so the agent has to wait on its own
    // side of the gap.
    EXPECT_LT(stuck.transform().position().x, 10.0f);
    EXPECT_LT(flat(other.transform().position(), {8, 0, 8}), 0.05f);
}

TEST_F(NavFixture, DestinationFarFromAnyMeshLogsAndLeavesAgentStanding) {
    load(twoRooms);
    auto& a = agent({2, 0, 3});
    testing::internal::CaptureStdout();
    // Unlike the island across the gap, which still gives a partial path, this point has no mesh
    // near enough to snap to, so the call fails and no path is set.
    EXPECT_FALSE(a.setDestination({500, 0, 500}));
    seconds(1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(count(out, "nowhere near the navigation mesh"), 1) << out;
    EXPECT_FALSE(a.hasPath());
    EXPECT_LT(flat(a.transform().position(), {2, 0, 3}), 1e-3f);
}

TEST_F(NavFixture, AgentWithNoMeshUnderItLogsOnceAndStaysPut) {
    load(twoRooms);
    auto& a = agent({40, 0, 40});
    testing::internal::CaptureStdout();
    a.setDestination({2, 0, 3});
    seconds(1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(count(out, "no navigation mesh under"), 1) << out;
    // Compared exactly: an agent without a mesh must leave its transform as it was set, without
    // even a small correction.
    EXPECT_EQ(a.transform().position(), Vector3(40, 0, 40));
    // Put back over the floor, it walks.
    a.transform().setPosition({2, 0, 3});
    // The destination is given again, as the first one was set while the agent had no mesh under
    // it.
    a.setDestination({10, 0, 3});
    seconds(4);
    EXPECT_LT(flat(a.transform().position(), {10, 0, 3}), 0.05f);
}

TEST_F(NavFixture, BakeWithoutWalkableFloorLogsAndAgentsStayPut) {
    struct Case {
        const char* name;
        Builder build;
        const char* line;  // empty: nothing worth a warning
    };
    // The lone wall does have a flat top, but it is 0.2 m wide, and keeping 0.3 m from both edges
    // leaves nothing of it.
    const Case cases[] = {
        {"walls only", [](Scene& s) { box(s, "Wall", {0, 1.5f, 0}, {0.2f, 3, 5}); }, "no walkable floor"},
        {"too steep",
         [](Scene& s) { box(s, "Ramp", {0, 2, 0}, {5, 0.2f, 5}).transform().setEulerAngles({60, 0, 0}); },
         "no walkable floor"},
        {"floor not static", [](Scene& s) { box(s, "Floor", {0, -0.1f, 0}, {5, 0.2f, 5}, false); }, ""},
        {"empty scene", [](Scene&) {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStdout();
        // Taken before the load, so the count checked at the end covers both the bake and the
        // agent's frames.
        const int problemsBefore = engine->log().problems();
        load(c.build);
        auto& a = agent({0, 0, 0});
        a.setDestination({1, 0, 1});
        seconds(0.5f);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(nav().hasMesh());
        // A scene with no static collider has nothing to bake and is no failure; the warning is
        // for static geometry that yields no floor. The test for an empty line also keeps count
        // from being given an empty search text.
        if (*c.line) EXPECT_EQ(count(out, c.line), 1) << out;
        else EXPECT_EQ(count(out, "bake failed"), 0) << out;
        EXPECT_EQ(a.transform().position(), Vector3(0));
        EXPECT_GT(engine->log().problems(), problemsBefore) << "the agent says it has no mesh";
    }
}

TEST_F(NavFixture, BrokenColliderGeometryNeverCrashesTheBake) {
    struct Case {
        const char* name;
        Vector3 badPosition;
        bool meshExpected;
        const char* line;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Corners that are not finite are left out and the two rooms bake as usual. 1e9 is a finite
    // number, so it is not dropped that way, and the scene ends up with no mesh at all.
    const Case cases[] = {
        {"not a number", {nan, 0, 1}, true, "non-finite corners left out"},
        {"infinite", {std::numeric_limits<float>::infinity(), 0, 0}, true, "non-finite corners left out"},
        {"far out of place", {1e9f, 0, 0}, false, "far out of place"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture opens before load because the bake, and so its warning, happens inside it.
        testing::internal::CaptureStdout();
        load([&c](Scene& s) {
            twoRooms(s);
            box(s, "Broken", c.badPosition, {1, 1, 1});
        });
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(count(out, c.line), 1) << out;
        EXPECT_EQ(nav().hasMesh(), c.meshExpected);
        std::vector<Vector3> corners;
        // With no mesh, findPath has to return false and not fail in some other way.
        EXPECT_EQ(nav().findPath({2, 0, 3}, {10, 0, 3}, corners), c.meshExpected);
    }
}

TEST_F(NavFixture, BakeIsTheSameBytesOnAnyNumberOfThreads) {
    load(twoStoreys);
    NavGeometry g;
    NavBuildParams p;
    // Fills both g and p from the loaded scene, so the changes to p have to come after it.
    nav().gatherGeometry(g, p);
    p.tileCells = 16;  // many small tiles, so that threads really interleave
    p.threads = 1;
    const NavBuildResult one = buildNavData(g, p);
    ASSERT_TRUE(one.error.empty()) << one.error;
    // With only a few tiles the threads would have little to share out, and the comparison below
    // would prove nothing.
    EXPECT_GT(one.tiles, 4);
    for (int threads : {2, 4, 8}) {
        p.threads = threads;
        // The full bytes are compared, so tiles must be put together in a fixed order and not in
        // the order in which threads finish.
        EXPECT_EQ(buildNavData(g, p).data, one.data) << threads << " threads";
    }
}

TEST_F(NavFixture, SceneSettingsChangeWhatIsWalkable) {
    // With a 0.7 m radius the 1.2 m doorway is closed; with the default it is open.
    for (float radius : {0.3f, 0.7f}) {
        load([radius](Scene& s) {
            twoRooms(s);
            // Added by the builder, so the settings are in the scene when it is baked. A radius of
            // 0.7 needs 1.4 m of width and 0.3 needs 0.6, against a doorway of 1.2.
            s.createObject("NavSettings").addComponent<NavMeshSettings>()->agentRadius = radius;
        });
        std::vector<Vector3> corners;
        EXPECT_EQ(nav().findPath({2, 0, 3}, {10, 0, 3}, corners), radius < 0.5f) << radius;
        EXPECT_NEAR(nav().params().agentRadius, radius, 1e-6f);
    }
}

TEST_F(NavFixture, BakeCacheIsUsedOnSecondLoadAndAcrossRuns) {
    load(twoStoreys);
    EXPECT_EQ(nav().lastBakeSource(), NavSystem::BakeSource::Built);
    ASSERT_EQ(cache.files().size(), 1u);
    load(twoStoreys);
    // The file is on disk by now too, so within one engine the copy in memory comes first.
    EXPECT_EQ(nav().lastBakeSource(), NavSystem::BakeSource::Memory);

    makeEngine();  // a new run: only the disk remembers
    load(twoStoreys);
    EXPECT_EQ(nav().lastBakeSource(), NavSystem::BakeSource::Disk);
    std::vector<Vector3> corners;
    EXPECT_TRUE(nav().findPath({1, 0, 1}, {5, 3, 9.5f}, corners));

    // Other geometry is another key.
    load([](Scene& s) {
        twoStoreys(s);
        box(s, "Crate", {2, 0.5f, 8}, {1, 1, 1});
    });
    EXPECT_EQ(nav().lastBakeSource(), NavSystem::BakeSource::Built);
    // The new geometry gets a file of its own and the first one stays; a bake does not clear out
    // the others.
    EXPECT_EQ(cache.files().size(), 2u);
    // No temporary files left behind by the atomic writes.
    for (auto& f : cache.files()) EXPECT_EQ(f.extension(), ".bin") << f;
}

TEST_F(NavFixture, DamagedCacheFileIsIgnoredWithOneLineAndReplaced) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
    };
    // Reads the whole file, lets edit change the bytes and writes them back over it. The input is
    // closed first, as the same path is then opened again and cut to nothing.
    auto rewrite = [](const std::filesystem::path& p, const std::function<void(std::string&)>& edit) {
        std::ifstream in(p, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        in.close();
        edit(bytes);
        std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
    };
    // The flipped byte leaves the length and the start of the file as they were, so only a check
    // on the contents can find it. The junk at the end leaves the stored data whole, so the length
    // has to be checked as well.
    const Case cases[] = {
        {"empty", [&](auto& p) { rewrite(p, [](std::string& b) { b.clear(); }); }},
        {"truncated", [&](auto& p) { rewrite(p, [](std::string& b) { b.resize(b.size() / 2); }); }},
        {"flipped byte", [&](auto& p) { rewrite(p, [](std::string& b) { b[b.size() - 7] ^= 0x5a; }); }},
        {"bad header", [&](auto& p) { rewrite(p, [](std::string& b) { b.replace(0, 8, "garbage!"); }); }},
        {"trailing junk", [&](auto& p) { rewrite(p, [](std::string& b) { b += "junk"; }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeEngine();
        load(twoRooms);
        auto files = cache.files();
        // All cases load the same rooms and so share one key: a rebake replaces the file and does
        // not add a second.
        ASSERT_EQ(files.size(), 1u);
        c.damage(files[0]);

        // A new engine has nothing in memory. The old one would answer from there and not open the
        // damaged file.
        makeEngine();
        testing::internal::CaptureStdout();
        load(twoRooms);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(count(out, "damaged navigation cache"), 1) << out;
        EXPECT_EQ(nav().lastBakeSource(), NavSystem::BakeSource::Built);
        std::vector<Vector3> corners;
        EXPECT_TRUE(nav().findPath({2, 0, 3}, {10, 0, 3}, corners));

        makeEngine();  // the rebake wrote a good file again
        load(twoRooms);
        EXPECT_EQ(nav().lastBakeSource(), NavSystem::BakeSource::Disk);
    }
}

TEST_F(NavFixture, AutomaticRotationFacesTheWayOfTravelOnlyWhenAsked) {
    for (bool rotate : {true, false}) {
        load(twoRooms);
        auto& a = agent({2, 0, 3});
        a.updateRotation = rotate;
        a.angularSpeed = 360;
        a.setDestination({5, 0, 3});  // due +x
        // Half a second at 360 degrees a second allows a turn of 180, twice the quarter turn from
        // +z to +x. With rotation off, the agent must still face +z although it walks sideways.
        seconds(0.5f);
        const Vector3 fwd = a.transform().forward();
        if (rotate) EXPECT_GT(fwd.x, 0.99f);
        else EXPECT_GT(fwd.z, 0.99f);
    }
}

TEST_F(NavFixture, AgentFieldsAreReflectedForScenesAndScripts) {
    load(twoRooms);
    auto& a = agent({2, 0, 3});
    // Type and fields are looked up by text, so renaming any of them breaks scenes and scripts
    // even where the C++ still builds.
    const TypeInfo* info = TypeRegistry::instance().find("NavMeshAgent");
    ASSERT_NE(info, nullptr);
    const FieldInfo* speed = info->field("speed");
    ASSERT_NE(speed, nullptr);
    speed->set(a, Json(2.2), FieldContext{});
    EXPECT_FLOAT_EQ(a.speed, 2.2f);
    // Writing the destination plans a path, as setDestination does.
    info->field("destination")->set(a, Json::array({10, 0, 3}), FieldContext{});
    EXPECT_TRUE(info->field("hasPath")->get(a).get<bool>());
    // No frame has run, so the agent is still at x 2 and about 8 m from the goal.
    EXPECT_GT(info->field("remainingDistance")->get(a).get<float>(), 7.5f);
    EXPECT_FALSE(info->field("pathPending")->get(a).get<bool>());
}

}  // namespace
