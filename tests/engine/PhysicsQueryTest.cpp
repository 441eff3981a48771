// Ray, line and all-hits tests against small rooms and a yard of crates; triangles of every collider kind;
// bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>

#include "engine/io/SceneLoader.h"
#include "tests/engine/PhysicsFixture.h"

using namespace hex;
using hex::test::PhysicsFixture;

namespace {

// Works on a row of four boxes along +z that SetUp builds anew for each test. Tests that need
// other shapes place them away from that row or make their rays pass it by.
class PhysicsQuery : public PhysicsFixture {
protected:
    // Along +z from the origin: a hidden wall on layer 2 at z=2, a trigger at z=4, walls at z=6 and z=9.
    void SetUp() override {
        // The boxes are 0.2 thick, so a ray from the origin meets each one 0.1 before its centre:
        // Hidden at 1.9, Sensor at 3.9, Near at 5.9 and Far at 8.9. They reach 2 m to each side of
        // the axis.
        box("Hidden", {0, 0, 2}, {4, 4, 0.2f}, 2);
        trigger("Sensor", {0, 0, 4}, {4, 4, 0.2f});
        box("Near", {0, 0, 6}, {4, 4, 0.2f}, 8);
        box("Far", {0, 0, 9}, {4, 4, 0.2f});
    }
    // A miss comes back as an empty name, so hits and misses can share one table of expected
    // strings.
    std::string firstHit(Vector3 origin, Vector3 dir, float maxDistance, uint32_t mask) {
        RaycastHit hit;
        return world().raycast(origin, dir, maxDistance, mask, hit) ? hit.object->name() : "";
    }
};

TEST_F(PhysicsQuery, RayStopsAtFirstColliderItsMaskAllows) {
    // Leaves out layer 2, not triggers: Sensor is a trigger on layer 0 and is still the first hit
    // with this mask.
    const uint32_t noTriggerLayer = kDefaultRaycastLayers;
    struct Case {
        const char* what;
        Vector3 origin;
        float maxDistance;
        uint32_t mask;
        const char* expected;
    } cases[] = {
        {"default mask skips layer 2 and sees the trigger", {0, 0, 0}, 100, noTriggerLayer, "Sensor"},
        {"a mask naming layer 2 sees it", {0, 0, 0}, 100, kAllLayers, "Hidden"},
        {"only layer 8", {0, 0, 0}, 100, 1u << 8, "Near"},
        {"layer 8 left out", {0, 0, 5}, 100, ~(1u << 8), "Far"},
        {"too short to reach", {0, 0, 0}, 1.8f, kAllLayers, ""},
        {"just long enough", {0, 0, 0}, 1.95f, kAllLayers, "Hidden"},
        {"past the last wall", {0, 0, 9.5f}, 100, kAllLayers, ""},
        {"beside the walls", {3, 0, 0}, 100, kAllLayers, ""},
        {"empty mask", {0, 0, 0}, 100, 0, ""},
    };
    // The limits sit close to the faces: 1.8 falls short of Hidden's face at 1.9 and 1.95 reaches
    // it. A start at 9.5 is behind Far's back face at 9.1, and x = 3 is outside the half width of
    // 2.
    for (const Case& c : cases) EXPECT_EQ(firstHit(c.origin, {0, 0, 1}, c.maxDistance, c.mask), c.expected) << c.what;
}

TEST_F(PhysicsQuery, HitReportsPointNormalAndDistance) {
    RaycastHit hit;
    // The mask lets only Near through. With a direction of length 2 the distance must still be 5.9
    // in world units, not 2.95 multiples of the direction.
    ASSERT_TRUE(world().raycast({1, 0.5f, 0}, {0, 0, 2}, 100, 1u << 8, hit)) << "direction need not be unit length";
    EXPECT_EQ(hit.object->name(), "Near");
    EXPECT_EQ(hit.collider, hit.object->getComponent<Collider>());
    EXPECT_NEAR(hit.distance, 5.9f, 1e-3);
    EXPECT_NEAR(hit.point.z, 5.9f, 1e-3);
    EXPECT_NEAR(hit.point.x, 1.0f, 1e-4);
    // The normal points back toward where the ray came from.
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4);
    EXPECT_TRUE(Physics::raycast(engine, {1, 0.5f, 0}, {0, 0, 1}, 100, 1u << 8, hit)) << "static helper agrees";
}

TEST_F(PhysicsQuery, TriggerOnIgnoreRaycastLayerIsInvisibleToDefaultRays) {
    // Nearer than everything in the row, so it would be the first hit for both masks if the layer
    // did not hide it from the default one.
    trigger("QuietSensor", {0, 0, 1}, {4, 4, 0.2f}, 2);
    EXPECT_EQ(firstHit({0, 0, 0}, {0, 0, 1}, 100, kDefaultRaycastLayers), "Sensor");
    EXPECT_EQ(firstHit({0, 0, 0}, {0, 0, 1}, 100, kAllLayers), "QuietSensor");
}

TEST_F(PhysicsQuery, LineFromInsideAColliderSkipsItForEveryShape) {
    // A shape around (10, 0, 0), a wall beyond it at x = 14.
    box("Beyond", {14, 0, 0}, {0.2f, 4, 4});
    struct Case {
        const char* what;
        void (*make)(SceneObject&);
        float nearFace;  // x where a line from outside meets it
    } cases[] = {
        {"box", [](SceneObject& o) { o.addComponent<BoxCollider>()->size = {2, 2, 2}; }, 9},
        {"sphere", [](SceneObject& o) { o.addComponent<SphereCollider>()->radius = 1; }, 9},
        {"capsule along x", [](SceneObject& o) {
             // The height includes the round ends: 3 along x reaches 1.5 each way, so the near end
             // is at 8.5. Direction 0 lays the capsule along x; without it the capsule stands
             // upright.
             auto* c = o.addComponent<CapsuleCollider>();
             c->direction = 0;
             c->height = 3;
             c->radius = 0.5f;
         }, 8.5f},
        // Met from the side, beside its axis: a standing body seen across the room.
        {"upright capsule", [](SceneObject& o) {
             auto* c = o.addComponent<CapsuleCollider>();
             c->height = 3;
             c->radius = 0.5f;
         }, 9.5f},
        {"scaled box", [](SceneObject& o) {
             // The scale multiplies the collider's size: 0.5 x 4 is 2 wide, which puts the near
             // face at 9 as for the plain box.
             o.transform().setLocalScale({4, 1, 1});
             o.addComponent<BoxCollider>()->size = {0.5f, 2, 2};
         }, 9},
    };
    for (const Case& c : cases) {
        auto& shell = scene().createObject(std::string("Shell ") + c.what);
        shell.setActive(false);
        shell.transform().setPosition({10, 0, 0});
        c.make(shell);
        // No frame runs between this and the line tests, so the shape must be in the world as soon
        // as it is switched on.
        shell.setActive(true);
        RaycastHit hit;
        // Box, sphere and lying capsule all contain x = 10.6, yet the line must pass out of them
        // and report the wall, whose face is at 13.9.
        ASSERT_TRUE(world().linecast({10.6f, 0, 0}, {20, 0, 0}, hit)) << c.what;
        EXPECT_EQ(hit.object->name(), "Beyond") << c.what;
        ASSERT_TRUE(world().linecast({7, 0, 0}, {20, 0, 0}, hit)) << c.what;
        EXPECT_EQ(hit.object, &shell) << c.what << ": seen from outside";
        EXPECT_NEAR(hit.point.x, c.nearFace, 0.05f) << c.what;
        // Stops 0.1 before the near face, which shows that the line ends at its second point
        // instead of running on as a ray.
        EXPECT_FALSE(world().linecast({7, 0, 0}, {c.nearFace - 0.1f, 0, 0}, hit)) << c.what << ": line ends short";
        // The next shape stands in the same place, so this one has to leave the world first.
        shell.setActive(false);
    }
}

TEST_F(PhysicsQuery, RaycastAllListsNearestFirst) {
    auto hits = world().raycastAll({0, 0, 0}, {0, 0, 1}, 100, kAllLayers);
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.object->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Hidden", "Sensor", "Near", "Far"}));
    // Starts at the centre of Near, which is left out. Hidden and Sensor lie behind the start, so
    // only Far remains.
    EXPECT_EQ(world().raycastAll({0, 0, 6}, {0, 0, 1}, 100, kAllLayers).size(), 1u) << "starts inside Near";
}

TEST_F(PhysicsQuery, LayerAndActivationChangesReachQueries) {
    SceneObject& near = *scene().find("Near");
    near.setLayer(2);
    // The layer change is given a frame before it is checked, unlike the switching on and off
    // below, which must show without one.
    frames(1);
    EXPECT_EQ(firstHit({0, 0, 5}, {0, 0, 1}, 100, kDefaultRaycastLayers), "Far");
    near.setActive(false);
    EXPECT_EQ(firstHit({0, 0, 5}, {0, 0, 1}, 100, kAllLayers), "Far") << "right away, not at the next step";
    // Near stays on layer 2 from here on, so the later checks use the mask of all layers; the
    // default mask would miss it even when it is on.
    near.setActive(true);
    near.getComponent<Collider>()->setEnabled(false);
    EXPECT_EQ(firstHit({0, 0, 5}, {0, 0, 1}, 100, kAllLayers), "Far");
    near.getComponent<Collider>()->setEnabled(true);
    EXPECT_EQ(firstHit({0, 0, 5}, {0, 0, 1}, 100, kAllLayers), "Near");
    // The reference is not used after this. The query comes after a frame, so the test does not
    // ask for the removal to show at once.
    scene().destroy(near);
    frames(1);
    EXPECT_EQ(firstHit({0, 0, 5}, {0, 0, 1}, 100, kAllLayers), "Far");
}

TEST_F(PhysicsQuery, KinematicColliderFollowsItsTransform) {
    SceneObject& door = box("Door", {10, 0, 0}, {2, 2, 0.2f});
    frames(1);
    door.transform().setPosition({20, 0, 0});
    // Half the 0.2 thickness now lies along x, so a line coming from x = 15 meets the door at 20 -
    // 0.1 = 19.9.
    door.transform().setRotation(Quaternion::euler(0, 90, 0));
    frames(1);
    RaycastHit hit;
    EXPECT_FALSE(world().linecast({10, 0, -5}, {10, 0, 5}, hit, kAllLayers)) << "gone from the old place";
    ASSERT_TRUE(world().linecast({15, 0, 0}, {25, 0, 0}, hit, kAllLayers));
    EXPECT_EQ(hit.object, &door);
    EXPECT_NEAR(hit.point.x, 19.9f, 1e-3) << "turned 90 degrees: its thin side faces x";
    // Moved under a parent (as a clip would move a door leaf).
    auto& hinge = scene().createObject("Hinge");
    // The hinge is still at the origin here, so parenting leaves the door where it was. Moving the
    // hinge then carries it to (20, 0, 30) without its own transform being touched, and the
    // collider must notice that too.
    door.transform().setParent(&hinge.transform());
    hinge.transform().setPosition({0, 0, 30});
    frames(1);
    EXPECT_TRUE(world().linecast({15, 0, 30}, {25, 0, 30}, hit, kAllLayers));
    EXPECT_EQ(hit.object, &door);
}

TEST_F(PhysicsQuery, WorldTrianglesOfEveryKindCoverTheShape) {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    mesh->indices = {0, 1, 2};
    struct Case {
        const char* what;
        // A std::function and not a plain function pointer, because the mesh case captures the
        // shared mesh.
        std::function<void(SceneObject&)> make;
        // Bounds relative to the object's position; the offset of 100 is added when they are
        // compared.
        Vector3 min, max;
    } cases[] = {
        {"box with center and scale",
         [](SceneObject& o) {
             o.transform().setLocalScale({2, 1, 1});
             auto* b = o.addComponent<BoxCollider>();
             // Scale 2 on x doubles both the half width, 0.5 to 1, and the centre, 1 to 2, so the
             // box covers x 1 to 3. The other axes keep their sizes.
             b->size = {1, 2, 3};
             b->center = {1, 0, 0};
         },
         {1, -1, -1.5f}, {3, 1, 1.5f}},
        {"sphere", [](SceneObject& o) { o.addComponent<SphereCollider>()->radius = 0.5f; }, {-0.5f, -0.5f, -0.5f},
         {0.5f, 0.5f, 0.5f}},
        {"capsule along z",
         [](SceneObject& o) {
             auto* c = o.addComponent<CapsuleCollider>();
             c->direction = 2;
             c->height = 4;
             c->radius = 0.5f;
         },
         {-0.5f, -0.5f, -2}, {0.5f, 0.5f, 2}},
        {"mesh scaled", [&](SceneObject& o) {
             o.transform().setLocalScale({3, 1, 2});
             o.addComponent<MeshCollider>()->mesh.ptr = mesh;
         },
         {0, 0, 0}, {3, 0, 2}},
        {"mover", [](SceneObject& o) {
             auto* m = o.addComponent<CharacterMover>();
             m->height = 2;
             m->radius = 0.4f;
             m->center = {0, 1, 0};
         },
         {-0.4f, 0, -0.4f}, {0.4f, 2, 0.4f}},
    };
    for (const Case& c : cases) {
        auto& o = scene().createObject(c.what);
        // The object is never switched on, so the triangles have to come from the component's
        // fields and its transform alone.
        o.setActive(false);
        o.transform().setPosition({100, 0, 0});
        c.make(o);
        std::vector<Vector3> v;
        std::vector<int> idx;
        o.getComponent<Collider>()->appendWorldTriangles(v, idx);
        ASSERT_FALSE(idx.empty()) << c.what;
        ASSERT_EQ(idx.size() % 3, 0u) << c.what;
        // Starts inside out, so the first vertex sets both ends. Only vertices that an index
        // refers to are counted; a stray unused one would not widen the bounds.
        Vector3 lo(1e9f), hi(-1e9f);
        for (int i : idx) {
            // Both ends of the range are checked before the vertex is read, and a failed assertion
            // leaves the test before a bad index is used.
            ASSERT_GE(i, 0);
            ASSERT_LT(i, static_cast<int>(v.size())) << c.what;
            lo = glm::min(lo, v[i]);
            hi = glm::max(hi, v[i]);
        }
        const Vector3 off(100, 0, 0);
        for (int k = 0; k < 3; ++k) {
            // The tolerance leaves room for round shapes, whose flat triangles can fall slightly
            // inside the true surface.
            EXPECT_NEAR(lo[k], c.min[k] + off[k], 0.05f) << c.what << " axis " << k;
            EXPECT_NEAR(hi[k], c.max[k] + off[k], 0.05f) << c.what << " axis " << k;
        }
    }
}

TEST_F(PhysicsQuery, MeshColliderIsHitWhereItsTrianglesAre) {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    mesh->indices = {0, 2, 1, 0, 3, 2};
    auto& o = scene().createObject("Ramp");
    o.setActive(false);
    o.transform().setPosition({50, 1, 0});
    o.addComponent<MeshCollider>()->mesh.ptr = mesh;
    o.setActive(true);
    RaycastHit hit;
    // In the mesh's own space this is (0.5, 0.5), on the diagonal both triangles share, so the ray
    // must not slip between them. The miss below is at x = 52, one past the edge at 51.
    ASSERT_TRUE(world().raycast({50.5f, 5, 0.5f}, {0, -1, 0}, 10, kAllLayers, hit));
    EXPECT_EQ(hit.object, &o);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3);
    EXPECT_FALSE(world().raycast({52, 5, 0}, {0, -1, 0}, 10, kAllLayers, hit));
}

TEST_F(PhysicsQuery, BadInputIsLoggedAndSkipped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const int before = engine.log().problems();
    struct Case {
        const char* what;
        std::function<void(SceneObject&)> make;
    } cases[] = {
        {"zero box", [](SceneObject& o) { o.addComponent<BoxCollider>()->size = {0, 1, 1}; }},
        {"negative sphere", [](SceneObject& o) { o.addComponent<SphereCollider>()->radius = -1; }},
        {"capsule with a bad axis", [](SceneObject& o) { o.addComponent<CapsuleCollider>()->direction = 7; }},
        {"nan position", [=](SceneObject& o) {
             o.transform().setPosition({nan, 0, 0});
             o.addComponent<BoxCollider>();
         }},
        {"mesh without triangles", [](SceneObject& o) {
             o.addComponent<MeshCollider>()->mesh.ptr = std::make_shared<Mesh>();
         }},
        {"mesh with indices out of range", [](SceneObject& o) {
             auto m = std::make_shared<Mesh>();
             m->positions = {{0, 0, 0}};
             m->indices = {0, 5, 9};
             o.addComponent<MeshCollider>()->mesh.ptr = m;
         }},
        {"mesh asset missing", [](SceneObject& o) { o.addComponent<MeshCollider>(); }},
    };
    // Raised to the current count after each case, so every bad collider must log a problem of its
    // own and cannot pass on an earlier one's.
    int expectedProblems = before;
    for (const Case& c : cases) {
        auto& o = scene().createObject(c.what);
        o.setActive(false);
        // Set before the case's own setup, so the case with the NaN position can overwrite it. The
        // height of 20 keeps the others off the rays below.
        o.transform().setPosition({0, 20, 0});
        c.make(o);
        // The count is read straight after this with no frame in between, so the problem has to be
        // logged when the object is switched on.
        o.setActive(true);
        EXPECT_GT(engine.log().problems(), expectedProblems) << c.what << " should say so";
        expectedProblems = engine.log().problems();
    }
    RaycastHit hit;
    // A direction without length, a NaN origin and a line between equal points are all plain
    // misses. An infinite distance, in contrast, is a valid reach and still finds a hit.
    EXPECT_FALSE(world().raycast({0, 0, 0}, {0, 0, 0}, 10, kAllLayers, hit));
    EXPECT_FALSE(world().raycast({nan, 0, 0}, {0, 0, 1}, 10, kAllLayers, hit));
    EXPECT_FALSE(world().linecast({0, 0, 0}, {0, 0, 0}, hit));
    EXPECT_TRUE(world().raycast({0, 0, 0}, {0, 0, 1}, std::numeric_limits<float>::infinity(), kAllLayers, hit));
    world().setGravity({nan, 0, 0});
    // The NaN gravity is refused as a whole and the value from before stays in force.
    EXPECT_EQ(world().gravity(), Vector3(0, -9.81f, 0));
    frames(5);  // the rest keeps running
    EXPECT_TRUE(world().raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, hit));
    EXPECT_EQ(hit.object->name(), "Hidden");
}

}  // namespace

namespace {

TEST_F(PhysicsQuery, ShapeAndScaleChangesReachTheWorldAtTheNextStep) {
    SceneObject& post = box("Post", {20, 0, 0}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(world().raycast({20, 0, -5}, {0, 0, 1}, 10, kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3);
    // From z = -5 the first hit was at 4.5. A depth of 3 brings the face 1.5 before the centre: 5
    // - 1.5 = 3.5.
    post.getComponent<BoxCollider>()->size = {1, 1, 3};
    frames(1);
    ASSERT_TRUE(world().raycast({20, 0, -5}, {0, 0, 1}, 10, kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3) << "new size";
    // Doubles the depth of 3 to 6, so the face is 3 before the centre: 5 - 3 = 2.
    post.transform().setLocalScale({1, 1, 2});
    frames(1);
    ASSERT_TRUE(world().raycast({20, 0, -5}, {0, 0, 1}, 10, kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3) << "scaled";
    // Scaled by 2 as well, the offset is -1: 5 - 1 - 3 = 1. Unscaled it would give 1.5.
    post.getComponent<BoxCollider>()->center = {0, 0, -0.5f};
    frames(1);
    ASSERT_TRUE(world().raycast({20, 0, -5}, {0, 0, 1}, 10, kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 1.0f, 1e-3) << "center is scaled too";
}

}  // namespace

namespace {

TEST_F(PhysicsQuery, CollidersFromASceneFileHaveTheirFileSizes) {
    const std::string dir = ::testing::TempDir() + "/physics_scene";
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the loader opens it. The text holds a // line on purpose to be read like the rest, so
    // the loader must accept comments.
    std::ofstream(dir + "/Room.json") << R"({"objects": [
        // a thin wall with its shape off-centre, and a sensor on the quiet layer
        {"name": "Wall", "position": [0, 0, 30], "scale": [1, 1, 2],
         "components": [{"type": "BoxCollider", "size": [4, 4, 0.5], "center": [0, 0, 1]}]},
        {"name": "Quiet", "layer": 2, "position": [0, 0, 25],
         "components": [{"type": "SphereCollider", "radius": 1.5, "isTrigger": true}]}
    ]})";
    SceneLoader loader(engine, dir);
    engine.scenes().setBuildList({"Menu", "Room"});
    LoadReport report;
    // Captures the loader and the report by reference. Both are locals that go before the
    // fixture's engine does, so no scene may be loaded through this once the test body has ended.
    engine.scenes().setLoader([&](Scene& s) { return loader.loadScene(s, report); });
    ASSERT_TRUE(engine.scenes().loadNow("Room"));
    ASSERT_TRUE(report.ok()) << (report.problems.empty() ? "" : report.problems.front());
    RaycastHit hit;
    // The sphere on layer 2 stands nearer, but the default mask passes through it to the wall.
    // With all layers the ray stops at the sphere instead, at 25 - 1.5 = 23.5.
    ASSERT_TRUE(world().raycast({0, 0, 20}, {0, 0, 1}, 100, kDefaultRaycastLayers, hit));
    EXPECT_EQ(hit.object->name(), "Wall");
    EXPECT_NEAR(hit.point.z, 31.5f, 1e-3) << "30 + 1 x 2 - 0.25 x 2";
    ASSERT_TRUE(world().raycast({0, 0, 20}, {0, 0, 1}, 100, kAllLayers, hit));
    EXPECT_EQ(hit.object->name(), "Quiet");
    EXPECT_NEAR(hit.point.z, 23.5f, 1e-3);
}

}  // namespace

namespace {

// Crates scattered over a yard, away from the walls of the fixture.
struct Crate {
    SceneObject* object;
    // World corners noted when the crate is made, so the expected answer is worked out without
    // asking the physics world. They hold only while the crate is not moved or resized.
    Vector3 lo, hi;
};

// The nearest crate along the segment, by the slab rule, leaving out crates the ray starts in.
const Crate* nearestCrate(const std::vector<Crate>& crates, Vector3 origin, Vector3 dir, float length, float& distance,
                          int& count) {
    const Crate* best = nullptr;
    distance = length;
    count = 0;
    for (const Crate& c : crates) {
        // The stretch of the ray still inside all slabs tested so far. Each axis can only shorten
        // it, and a crate is hit if something is left. With a unit direction these are distances
        // in world units.
        float t0 = 0, t1 = length;
        bool inside = true;
        for (int k = 0; k < 3; ++k) {
            inside = inside && origin[k] > c.lo[k] && origin[k] < c.hi[k];
            if (dir[k] == 0) {
                // A ray parallel to this slab and outside it can never enter. Since t1 is at most
                // the length, a t0 of twice that makes the stretch empty whatever the other axes
                // give.
                if (origin[k] < c.lo[k] || origin[k] > c.hi[k]) t0 = 2 * length;
                continue;
            }
            float a = (c.lo[k] - origin[k]) / dir[k], b = (c.hi[k] - origin[k]) / dir[k];
            // With a negative direction the far side gives the smaller value: from 5 toward a
            // crate over 1 to 2, a is 4 and b is 3, and they must trade places.
            if (a > b) std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
        }
        if (inside || t0 > t1) continue;
        ++count;
        // The test for no best yet matters when a crate is entered exactly at the full length: t0
        // is then not below the starting distance, but the crate is still a hit.
        if (t0 < distance || !best) distance = t0, best = &c;
    }
    return best;
}

TEST_F(PhysicsQuery, RaysAmongManyCollidersStopAtTheNearest) {
    // Added in waves, stepped, thinned out: the broadphase trees grow, settle and are rebuilt on the
    // way, and every ray must still find the nearest crate and every crate on its way.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> ux(200, 230), uy(0, 3), uz(0, 30), us(0.2f, 1.5f), uu(-1, 1);
    std::vector<Crate> crates;
    auto addWave = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // Arguments of one call may be evaluated in any order, so named variables keep the
            // draws in the order x, y, z.
            const float x = ux(rng), y = uy(rng), z = uz(rng);
            const Vector3 c(x, y, z), s(us(rng), us(rng), us(rng));
            crates.push_back({&box("Crate" + std::to_string(crates.size()), c, s), c - s * 0.5f, c + s * 0.5f});
        }
    };
    auto check = [&](const char* stage) {
        // Seeded anew at each stage, so the same 300 rays are shot every time and only the crates
        // differ.
        std::mt19937 rays(11);
        int hits = 0;
        for (int i = 0; i < 300; ++i) {
            const float x = ux(rays), y = uy(rays), z = uz(rays);
            const Vector3 origin(x, y, z);
            Vector3 dir(uu(rays), i % 3 == 0 ? 0.0f : uu(rays), uu(rays));  // a third level, as tap rays often are
            // Both sides measure along this vector, so it must have unit length for the reach of 6
            // and the distances to mean the same thing in each.
            dir = glm::normalize(dir);
            float want;
            int onTheWay;
            const Crate* expected = nearestCrate(crates, origin, dir, 6, want, onTheWay);
            RaycastHit hit;
            const bool got = world().raycast(origin, dir, 6, kAllLayers, hit);
            // A failed assertion only leaves this lambda: the rest of the stage is skipped, but
            // the later stages still run.
            ASSERT_EQ(got, expected != nullptr) << stage << ", ray " << i;
            const auto all = world().raycastAll(origin, dir, 6, kAllLayers);
            // The count also catches crates that are missed behind the nearest one, and ones
            // listed although the ray starts inside them.
            EXPECT_EQ(static_cast<int>(all.size()), onTheWay) << stage << ", ray " << i;
            if (!got) continue;
            ++hits;
            EXPECT_EQ(hit.object, expected->object) << stage << ", ray " << i;
            EXPECT_NEAR(hit.distance, want, 1e-3) << stage << ", ray " << i;
            ASSERT_FALSE(all.empty());
            EXPECT_EQ(all.front().object, expected->object) << stage << ", ray " << i;
        }
        // If nearly all rays missed, the comparisons above would prove little, so a minimum number
        // of hits is required.
        EXPECT_GT(hits, 15) << stage << ": the rays should meet crates";
    };
    addWave(40);
    check("first crates");
    // Brings the total to 200 and is checked before any frame has run, so new crates must be found
    // at once.
    addWave(160);
    check("a crowd added at once");
    frames(3);
    check("after steps");
    std::vector<Crate> kept;
    for (size_t i = 0; i < crates.size(); ++i) {
        // Removes indices 0, 3, 6 and so on, 67 of the 200. Only the survivors go into the new
        // list, so no pointer to a destroyed crate is compared later.
        if (i % 3 == 0) scene().destroy(*crates[i].object);
        else kept.push_back(crates[i]);
    }
    crates = kept;
    frames(1);
    check("a third removed");
}

TEST_F(PhysicsQuery, NearerOfABoxAndACurvedOrMeshShapeWins) {
    // Along +z from (300.45, 0, 0). The capsule (z 2..8) and the ramp's bounds are entered before the
    // box's, but the ray meets their surfaces later (capsule at about 2.28, ramp at 5).
    auto ramp = std::make_shared<Mesh>();
    // The slope crosses y = 0 halfway along, at local z = 0, which is world z = 5 with the object
    // at 5. Its bounds begin at z = 2.
    ramp->positions = {{-1, -1, -3}, {2, -1, -3}, {2, 1, 3}, {-1, 1, 3}};
    ramp->indices = {0, 1, 2, 0, 2, 3};
    struct Case {
        const char* what;
        bool capsule;
        float boxZ;
        const char* expected;
        // For the boxes this is the front face, half of 0.1 before the centre: 2.15 gives 2.1 and
        // 4 gives 3.95.
        float distance;
    } cases[] = {
        {"box in front of the capsule's surface", true, 2.15f, "Box", 2.1f},
        {"capsule's surface in front of the box", true, 2.5f, "Shape", 2.28f},
        {"box in front of the ramp", false, 4, "Box", 3.95f},
        {"ramp in front of the box", false, 6, "Shape", 5},
    };
    for (const Case& c : cases) {
        auto& shape = scene().createObject("Shape");
        shape.setActive(false);
        shape.transform().setPosition({300, 0, 5});
        if (c.capsule) {
            auto* cap = shape.addComponent<CapsuleCollider>();
            cap->direction = 2;
            cap->height = 6;
            // The near end's ball is centred at z = 5 - (3 - 0.5) = 2.5. At 0.45 off the axis its
            // surface is sqrt(0.25 - 0.2025), about 0.22, before that, hence 2.28.
            cap->radius = 0.5f;
        } else {
            shape.addComponent<MeshCollider>()->mesh.ptr = ramp;
        }
        shape.setActive(true);
        // Covers x 300.35 to 300.55 around the ray, so it is met squarely and only its depth
        // decides which shape wins.
        SceneObject& b = box("Box", {300.45f, 0, c.boxZ}, {0.2f, 0.2f, 0.1f});
        RaycastHit hit;
        ASSERT_TRUE(world().raycast({300.45f, 0, 0}, {0, 0, 1}, 20, kAllLayers, hit)) << c.what;
        EXPECT_EQ(hit.object->name(), c.expected) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 0.01f) << c.what;
        scene().destroy(shape);
        scene().destroy(b);
        // All cases share the same place, so both objects are destroyed and a frame is run before
        // the next pair is built.
        frames(1);
    }
}

}  // namespace
