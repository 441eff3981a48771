// The edges of the world: colliders far out in float range used to corrupt Bullet's broadphase.
// Beyond the edges a collider stays out of the world with one warning; inside it works as before.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "PhysicsFixture.h"

using namespace hex;
using namespace hex::test;

namespace {

class PhysicsEdge : public PhysicsFixture {
protected:
    PhysicsEdge() {
        logPath = ::testing::TempDir() + "physics-edge-" + std::to_string(::getpid()) + ".log";
        engine.log().openFile(logPath);
    }
    ~PhysicsEdge() override { std::remove(logPath.c_str()); }
    std::string logText() {
        std::ifstream in(logPath);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool hitsFrom(const Vector3& origin, const Vector3& direction, float distance) {
        RaycastHit hit;
        return world().raycast(origin, direction, distance, kDefaultRaycastLayers, hit);
    }
    std::string logPath;
};

struct EdgeCase {
    const char* what;
    Vector3 position;
    Vector3 size;
    bool inWorld;
};

TEST_F(PhysicsEdge, CollidersBeyondTheEdgesStayOutWithOneWarning) {
    const EdgeCase cases[] = {
        {"centred at 1e38", {1e38f, 0, 0}, {1, 1, 1}, false},
        {"a pair at 1e38 (the broadphase double free)", {1e38f, 1, 0}, {1, 1, 1}, false},
        {"20 km out", {0, 0, -20000}, {1, 1, 1}, false},
        {"2 km across", {0, 50, 0}, {2000, 1, 1}, false},
        {"huge", {0, 60, 0}, {1e37f, 1e37f, 1e37f}, false},
        {"inside, reaching over the edge", {9999.8f, 70, 0}, {1, 1, 1}, false},
        {"9 km out", {9000, 80, 0}, {1, 1, 1}, true},
        {"1 km across", {0, 90, 0}, {1000, 1, 1}, true},
    };
    for (const EdgeCase& c : cases) box(c.what, c.position, c.size);
    frames(3);
    for (const EdgeCase& c : cases) {
        if (!insideWorld(c.position)) continue;
        const Vector3 from = c.position + Vector3(0, 5, 0);
        EXPECT_EQ(hitsFrom(from, Vector3(0, -1, 0), 10), c.inWorld) << c.what;
    }
    const std::string log = logText();
    for (const EdgeCase& c : cases) {
        const std::string name = std::string("'") + c.what + "'";
        const size_t at = log.find(name);
        EXPECT_EQ(at != std::string::npos, !c.inWorld) << c.what << "\n" << log;
        if (at != std::string::npos) {
            EXPECT_EQ(log.find(name, at + 1), std::string::npos) << "once: " << c.what;
        }
    }
    EXPECT_NE(log.find("10 km from the origin, 1 km across"), std::string::npos) << log;
}

TEST_F(PhysicsEdge, ABodyMovedOrFlungOutOfTheWorldLeavesIt) {
    floor();
    SceneObject& moved = box("Moved", {0, 3, 0}, {1, 1, 1});
    frames(2);
    moved.transform().setPosition({1e38f, 0, 0});
    frames(2);
    EXPECT_TRUE(hitsFrom({0, 10, 0}, {0, -1, 0}, 20)) << "the box stays where it was";

    auto& ball = scene().createObject("Ball");
    ball.setActive(false);
    ball.transform().setPosition({0, 30, 0});
    ball.addComponent<SphereCollider>()->radius = 0.5f;
    auto* rb = ball.addComponent<Rigidbody>();
    rb->useGravity = false;
    ball.setActive(true);
    frames(1);
    rb->setVelocity({0, 0, 3e37f});
    frames(5);
    EXPECT_FALSE(hitsFrom({0, 40, 0}, {0, -1, 0}, 20));
    const std::string log = logText();
    EXPECT_NE(log.find("'Ball' left the world"), std::string::npos) << log;
    EXPECT_NE(log.find("'Moved' moved to"), std::string::npos) << log;
}

TEST_F(PhysicsEdge, AMoverIsNotMovedBeyondTheEdge) {
    floor();
    CharacterMover& m = mover({0, 0.01f, 0});
    frames(1);
    const Vector3 before = m.transform().position();
    for (int i = 0; i < 3; ++i) m.move({1e38f, 0, 0});
    EXPECT_EQ(m.transform().position(), before);
    m.move({1, 0, 0});
    EXPECT_NEAR(m.transform().position().x, before.x + 1, 1e-3f) << "an ordinary move still works";
    const std::string log = logText();
    const size_t at = log.find("beyond the edges of the world; ignored");
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find("beyond the edges of the world; ignored", at + 1), std::string::npos) << "once";
}

}  // namespace
