// The CPU depth image that leaves out objects behind walls: it may keep too much, never too little.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/OcclusionBuffer.h"
#include "engine/render/Primitives.h"

using namespace hex;

namespace {

// A camera at the origin looking down +z (left-handed, as the game's), 60 degrees, 16:9.
Matrix4 viewProj() { return glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9.0f, 0.1f, 100.0f); }

Matrix4 at(Vector3 p) { return glm::translate(Matrix4(1), p); }

struct Box {
    Vector3 centre, size;
};

// A wall 10 m wide and 3 m high, 4 m ahead, with a door gap 1 m wide in the middle; drawn from both
// sides, or (side +1, as the renderer finds a box) only from the side facing the camera.
OcclusionBuffer wallWithDoor(int side) {
    OcclusionBuffer b;
    b.begin(viewProj(), 1280, 720);
    b.addOccluder(at({-2.75f, 0, 4}), *makeBoxMesh({4.5f, 3, 0.12f}), side);
    b.addOccluder(at({2.75f, 0, 4}), *makeBoxMesh({4.5f, 3, 0.12f}), side);
    b.finish();
    return b;
}

}  // namespace

TEST(OcclusionBuffer, HidesOnlyWhatIsWhollyBehindTheWall) {
    for (int side : {0, 1}) {
        const OcclusionBuffer b = wallWithDoor(side);
        const struct {
            const char* what;
            Box box;
            bool visible;
        } cases[] = {
            {"behind the left part", {{-2.5f, 0, 8}, {1, 1, 1}}, false},
            {"far behind, small", {{5.0f, 0.5f, 20}, {0.3f, 0.3f, 0.3f}}, false},
            {"in front of the wall", {{-2.5f, 0, 2}, {1, 1, 1}}, true},
            {"seen through the door", {{0, 0, 10}, {0.3f, 0.3f, 0.3f}}, true},
            {"behind the wall, one edge showing in the door", {{-0.7f, 0, 8}, {1, 1, 1}}, true},
            {"flush against the wall's face", {{-2.5f, 0, 3.9f}, {0.5f, 0.5f, 0.08f}}, true},
            {"above the wall", {{-2.5f, 4, 12}, {1, 1, 1}}, true},
            {"around the camera", {{0, 0, 0}, {1, 1, 1}}, true},
        };
        for (const auto& c : cases) {
            const Vector3 h = c.box.size * 0.5f;
            EXPECT_EQ(b.visible(c.box.centre - h, c.box.centre + h), c.visible) << c.what << ", side " << side;
        }
    }
}

TEST(OcclusionBuffer, AWallReachingPastTheCameraStillHides) {
    // A long wall at a slant, running from behind the camera to far ahead: cut at the near plane, not
    // dropped.
    OcclusionBuffer b;
    b.begin(viewProj(), 1280, 720);
    b.addOccluder(glm::rotate(at({0, 0, 3}), glm::radians(45.0f), Vector3(0, 1, 0)), *makeBoxMesh({30, 6, 0.12f}));
    b.finish();
    EXPECT_FALSE(b.visible({-0.5f, -0.5f, 9}, {0.5f, 0.5f, 10}));
}

TEST(OcclusionBuffer, NothingIsHiddenWithoutOccluders) {
    OcclusionBuffer b;
    b.begin(viewProj(), 1280, 720);
    b.finish();
    EXPECT_TRUE(b.visible({-0.5f, -0.5f, 9}, {0.5f, 0.5f, 10}));
}
