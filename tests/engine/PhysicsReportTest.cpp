// Trigger and collision reports: enter/stay/exit counts, who hears them, and sides that go away.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/core/Registration.h"
#include "tests/engine/PhysicsFixture.h"

using namespace hex;
using hex::test::PhysicsFixture;

namespace {

/// Counts every report it hears, by hook and by the other side's object name.
class ReportLog : public Behaviour {
public:
    std::map<std::string, int> counts;  // "enter:Player", "stay:Player", ...
    std::function<void(const std::string&, Collider&)> onReport;
    Collision lastCollision;
    void note(const std::string& what, Collider& other) {
        ++counts[what + ":" + other.object().name()];
        if (onReport) onReport(what, other);
    }
    void onTriggerEnter(Collider& o) override { note("enter", o); }
    void onTriggerStay(Collider& o) override { note("stay", o); }
    void onTriggerExit(Collider& o) override { note("exit", o); }
    void onCollisionEnter(const Collision& c) override { lastCollision = c, note("hit", *c.collider); }
    void onCollisionStay(const Collision& c) override { lastCollision = c, note("touch", *c.collider); }
    void onCollisionExit(const Collision& c) override { note("part", *c.collider); }
    int count(const std::string& key) const {
        auto it = counts.find(key);
        return it == counts.end() ? 0 : it->second;
    }
    static void reflect(TypeBuilder<ReportLog>&) {}
};
HEX_REGISTER(ReportLog, Behaviour)

class PhysicsReports : public PhysicsFixture {
protected:
    SceneObject& zone() {
        SceneObject& z = trigger("Zone", {0, 1, 5}, {4, 2, 1});
        zoneLog = z.addComponent<ReportLog>();
        return z;
    }
    ReportLog* zoneLog = nullptr;
};

TEST_F(PhysicsReports, EveryKindOfVisitorEntersAndExitsOnceWhileWalkingThrough) {
    // Each visitor crosses the zone (z 4.5..5.5) at 2 m/s from z = 0 to z = 10.
    struct Case {
        const char* what;
        std::function<std::function<void()>(PhysicsReports&, SceneObject&)> make;  // returns the per-frame push
    } cases[] = {
        {"character mover",
         [](PhysicsReports& f, SceneObject& o) -> std::function<void()> {
             auto* m = o.addComponent<CharacterMover>();
             m->height = 1.8f;
             m->radius = 0.4f;
             m->center = {0, 0.9f, 0};
             return [m] { m->move({0, 0, 2 * 0.02f}); };
         }},
        {"rigid body",
         [](PhysicsReports& f, SceneObject& o) -> std::function<void()> {
             o.addComponent<SphereCollider>()->radius = 0.4f;
             auto* rb = o.addComponent<Rigidbody>();
             rb->useGravity = false;
             rb->setVelocity({0, 0, 2});
             return [] {};
         }},
        {"kinematic collider",
         [](PhysicsReports& f, SceneObject& o) -> std::function<void()> {
             o.addComponent<BoxCollider>()->size = {0.8f, 1.8f, 0.8f};
             return [&o] { o.transform().translate({0, 0, 2 * 0.02f}); };
         }},
        {"kinematic rigid body",
         [](PhysicsReports& f, SceneObject& o) -> std::function<void()> {
             o.addComponent<CapsuleCollider>()->height = 1.8f;
             o.addComponent<Rigidbody>()->isKinematic = true;
             return [&o] { o.transform().translate({0, 0, 2 * 0.02f}); };
         }},
    };
    float x = 0;
    for (const Case& c : cases) {
        SceneObject& z = zone();
        z.transform().setPosition({x, 1, 5});
        auto& v = scene().createObject("Visitor");
        v.setActive(false);
        v.transform().setPosition({x, 0.1f, 0});
        auto push = c.make(*this, v);
        auto* visitorLog = v.addComponent<ReportLog>();
        v.setActive(true);
        for (int i = 0; i < 250; ++i) {
            engine.frame(0.02f);
            push();
        }
        EXPECT_GT(v.transform().position().z, 9.0f) << c.what << " got through";
        EXPECT_EQ(zoneLog->count("enter:Visitor"), 1) << c.what;
        EXPECT_EQ(zoneLog->count("exit:Visitor"), 1) << c.what;
        EXPECT_GT(zoneLog->count("stay:Visitor"), 5) << c.what;
        EXPECT_LT(zoneLog->count("stay:Visitor"), 60) << c.what << ": about 2 m at 2 m/s";
        EXPECT_EQ(visitorLog->count("enter:Zone"), 1) << c.what << ": the visitor hears it too";
        EXPECT_EQ(visitorLog->count("exit:Zone"), 1) << c.what;
        EXPECT_EQ(zoneLog->count("hit:Visitor"), 0) << c.what << ": triggers make no collisions";
        z.setActive(false);
        v.setActive(false);
        x += 20;
    }
}

TEST_F(PhysicsReports, StaticSolidsInsideAZoneAreNotVisitors) {
    box("Crate", {0, 1, 5}, {0.5f, 0.5f, 0.5f});
    zone();
    floor(0);
    frames(10);
    EXPECT_TRUE(zoneLog->counts.empty());
}

TEST_F(PhysicsReports, ExitComesOnceWhenTheVisitorGoesAwayInside) {
    struct Case {
        const char* what;
        std::function<void(PhysicsReports&, SceneObject& visitor, SceneObject& zone)> leave;
        bool zoneHearsIt;
    } cases[] = {
        {"visitor deactivated", [](PhysicsReports&, SceneObject& v, SceneObject&) { v.setActive(false); }, true},
        {"visitor collider disabled",
         [](PhysicsReports&, SceneObject& v, SceneObject&) { v.getComponent<Collider>()->setEnabled(false); }, true},
        {"visitor destroyed", [](PhysicsReports&, SceneObject& v, SceneObject&) { v.scene().destroy(v); }, true},
        {"zone destroyed", [](PhysicsReports&, SceneObject&, SceneObject& z) { z.scene().destroy(z); }, false},
    };
    float x = 0;
    for (const Case& c : cases) {
        SceneObject& z = zone();
        z.transform().setPosition({x, 1, 5});
        ReportLog* zl = zoneLog;
        auto& v = box("Visitor", {x, 1, 5}, {0.5f, 0.5f, 0.5f});
        v.getComponent<Collider>()->setEnabled(false);
        v.getComponent<Collider>()->setEnabled(true);
        auto* vl = v.addComponent<ReportLog>();
        // A static box inside a zone is no visitor; nudge it so it counts as kinematic.
        frames(1);
        v.transform().translate({0, 0.01f, 0});
        frames(3);
        ASSERT_EQ(vl->count("enter:Zone"), 1) << c.what;
        int vExits = 0;
        vl->onReport = [&](const std::string& what, Collider&) { vExits += what == "exit"; };
        const Ref<ReportLog> zoneRef(zl);
        const Ref<SceneObject> zoneObject(&z);
        c.leave(*this, v, z);
        frames(3);
        if (c.zoneHearsIt) {
            EXPECT_EQ(zl->count("exit:Visitor"), 1) << c.what;
        }
        EXPECT_EQ(vExits, 1) << c.what << ": the visitor hears it once";
        if (ReportLog* still = zoneRef.get()) {
            EXPECT_EQ(still->count("enter:Visitor"), 1) << c.what;
        }
        if (SceneObject* left = zoneObject.get()) left->setActive(false);
        x += 20;
    }
}

TEST_F(PhysicsReports, ACallbackThatDestroysOrDisablesIsSafe) {
    // Like a door that slams once: the zone destroys itself on entry; another listener disables the visitor.
    SceneObject& z = zone();
    zoneLog->onReport = [&](const std::string& what, Collider&) {
        if (what == "enter") scene().destroy(z);
    };
    auto& v = scene().createObject("Visitor");
    v.setActive(false);
    v.transform().setPosition({0, 0.1f, 0});
    auto* m = v.addComponent<CharacterMover>();
    m->center = {0, 1, 0};
    auto* vl = v.addComponent<ReportLog>();
    auto* second = z.addComponent<ReportLog>();
    int secondEnters = 0, secondExits = 0;  // counted here: the zone and its listeners are gone at the end
    second->onReport = [&](const std::string& what, Collider&) {
        secondEnters += what == "enter";
        secondExits += what == "exit";
        if (what == "enter") m->setEnabled(false);
    };
    v.setActive(true);
    for (int i = 0; i < 200 && m->isActiveAndEnabled(); ++i) {
        engine.frame(0.02f);
        m->move({0, 0, 0.04f});
    }
    frames(3);
    EXPECT_EQ(scene().find("Zone"), nullptr);
    EXPECT_EQ(secondEnters, 1);
    EXPECT_EQ(secondExits, 1);
    EXPECT_LE(vl->count("enter:Zone"), 1);
    EXPECT_EQ(vl->count("exit:Zone"), vl->count("enter:Zone")) << "no exit without an entry";
}

TEST_F(PhysicsReports, FallingBodyLandsOnTerrainAndReportsTheContact) {
    auto& ground = floor(0);
    auto& ball = scene().createObject("Ball");
    ball.setActive(false);
    ball.transform().setPosition({0, 3, 0});
    ball.addComponent<SphereCollider>()->radius = 0.5f;
    auto* rb = ball.addComponent<Rigidbody>();
    rb->freezeRotation = true;
    auto* log = ball.addComponent<ReportLog>();
    auto* groundLog = ground.addComponent<ReportLog>();
    ball.setActive(true);
    frames(150);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f) << "rests on the floor";
    EXPECT_EQ(log->count("hit:Floor"), 1);
    EXPECT_GT(log->count("touch:Floor"), 50) << "stays every step while resting";
    EXPECT_EQ(groundLog->count("hit:Ball"), 1) << "the floor hears it too";
    EXPECT_TRUE(log->lastCollision.object->compareTag("Terrain"));
    EXPECT_GT(log->lastCollision.normal.y, 0.9f) << "points from the floor to the ball";
    EXPECT_NEAR(log->lastCollision.point.y, 0.0f, 0.05f);
    EXPECT_NEAR(glm::length(rb->velocity()), 0.0f, 0.05f);

    // Lifted away: one exit.
    rb->isKinematic = true;
    frames(1);
    ball.transform().setPosition({0, 5, 0});
    frames(3);
    EXPECT_EQ(log->count("part:Floor"), 1);
}

TEST_F(PhysicsReports, GravityAndVelocityDriveTheBody) {
    auto& o = scene().createObject("Body");
    o.setActive(false);
    o.addComponent<BoxCollider>();
    auto* rb = o.addComponent<Rigidbody>();
    o.setActive(true);
    world().setGravity({0, 0, 0});
    rb->setVelocity({1, 0, 0});
    frames(50);  // one second
    EXPECT_NEAR(o.transform().position().x, 1.0f, 0.02f);
    EXPECT_NEAR(o.transform().position().y, 0.0f, 1e-4);
    world().setGravity({0, -10, 0});
    rb->useGravity = false;
    frames(50);
    EXPECT_NEAR(o.transform().position().y, 0.0f, 1e-4) << "useGravity off";
    rb->useGravity = true;
    frames(50);
    EXPECT_LT(o.transform().position().y, -4.0f);
    // Teleported by script: the body takes the new place.
    o.transform().setPosition({0, 100, 0});
    frames(1);
    EXPECT_GT(o.transform().position().y, 99.0f);
}

TEST_F(PhysicsReports, KinematicBodyOnTerrainKeepsReportingStay) {
    // A walker moved by its transform (navigation) learns it is grounded from collision stay.
    floor(0);
    auto& g = scene().createObject("Ghost");
    g.setActive(false);
    g.transform().setPosition({0, 1.0f, 0});
    auto* cap = g.addComponent<CapsuleCollider>();
    cap->height = 2.0f;
    g.addComponent<Rigidbody>()->isKinematic = true;
    auto* log = g.addComponent<ReportLog>();
    g.setActive(true);
    for (int i = 0; i < 20; ++i) {
        g.transform().translate({0.02f, 0, 0});
        engine.frame(0.02f);
    }
    EXPECT_EQ(log->count("hit:Floor"), 1);
    EXPECT_GT(log->count("touch:Floor"), 15);
    EXPECT_NEAR(g.transform().position().y, 1.0f, 1e-5) << "kinematic: physics does not move it";
}

TEST_F(PhysicsReports, BodyAndCollidersComeAndGoInAnyOrder) {
    floor(0);
    auto& o = scene().createObject("Crate");
    o.setActive(false);
    o.transform().setPosition({0, 2, 0});
    o.addComponent<Rigidbody>();  // before any collider: nothing to move yet
    o.setActive(true);
    frames(10);
    EXPECT_EQ(o.transform().position().y, 2.0f) << "a body without a collider stays put";
    auto* box = o.addComponent<BoxCollider>();
    frames(60);
    EXPECT_NEAR(o.transform().position().y, 0.5f, 0.05f) << "falls once it has a shape";
    o.getComponent<Rigidbody>()->setEnabled(false);
    o.transform().setPosition({0, 3, 0});
    frames(10);
    EXPECT_EQ(o.transform().position().y, 3.0f) << "a plain collider again";
    RaycastHit hit;
    EXPECT_TRUE(world().raycast({0, 10, 0}, {0, -1, 0}, 20, kAllLayers, hit));
    EXPECT_EQ(hit.object, &o);
    o.getComponent<Rigidbody>()->setEnabled(true);
    box->setEnabled(false);
    auto* sphere = o.addComponent<SphereCollider>();
    sphere->radius = 0.25f;
    frames(60);
    EXPECT_NEAR(o.transform().position().y, 0.25f, 0.05f) << "the sphere took over the body";
    scene().destroy(o);
    frames(2);
    EXPECT_FALSE(world().raycast({0, 10, 0}, {0, -1, 0}, 9.5f, kAllLayers, hit));
}

TEST_F(PhysicsReports, ABodyNeverMeetsItsOwnChildColliders) {
    // A notice volume that travels with the player, and a solid lamp in the player's hand.
    floor(0);
    auto& m = mover({0, 0.1f, 0});
    auto& sense = scene().createObject("Sense", &m.object());
    sense.setActive(false);
    sense.transform().setLocalPosition({0, 1, 1});
    auto* volume = sense.addComponent<BoxCollider>();
    volume->size = {1, 1, 2};
    volume->isTrigger = true;
    auto* senseLog = sense.addComponent<ReportLog>();
    sense.setActive(true);
    auto& lamp = scene().createObject("Lamp", &m.object());
    lamp.setActive(false);
    lamp.transform().setLocalPosition({0.3f, 1.2f, 0.6f});
    lamp.addComponent<SphereCollider>()->radius = 0.2f;
    lamp.setActive(true);
    auto* playerLog = m.object().addComponent<ReportLog>();
    auto& gate = box("Gate", {0, 1, 6}, {2, 2, 0.2f});
    gate.setTag("Gate");
    gate.transform().translate({0, 0.001f, 0});  // moved once: kinematic, so volumes notice it
    for (int i = 0; i < 100; ++i) {
        engine.frame(0.02f);
        m.move({0, -0.01f, 0.04f});
    }
    EXPECT_GT(m.transform().position().z, 3.5f) << "the lamp does not hold the walker back";
    EXPECT_EQ(senseLog->count("enter:Player"), 0);
    EXPECT_EQ(senseLog->count("enter:Lamp"), 0);
    EXPECT_EQ(playerLog->count("enter:Sense"), 0);
    EXPECT_EQ(senseLog->count("enter:Gate"), 1) << "other bodies still count";
}

}  // namespace
