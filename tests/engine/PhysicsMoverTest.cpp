// The capsule character mover: walls, stairs, ledges, slopes, ceilings, and being switched off.
#include <gtest/gtest.h>

#include "tests/engine/PhysicsFixture.h"

using namespace hex;
using hex::test::PhysicsFixture;

namespace {

// Drives a mover by hand: each walk runs one engine frame and then one move, carrying the fall
// speed over to the next call. Tests that bring in a second mover reset that speed first.
class PhysicsMover : public PhysicsFixture {
protected:
    // One frame of walking the way a player script does: speed on the ground, gravity accumulating.
    CollisionFlags walk(CharacterMover& m, Vector3 speed, float dt = 0.02f) {
        // Grounded is the result of the previous move. On the ground a steady -1 m/s presses 2 cm
        // down per frame, so the floor keeps being touched; in the air each 0.02 s frame adds
        // about 0.196 m/s downward.
        fallSpeed_ = m.isGrounded() ? -1.0f : fallSpeed_ - 9.81f * dt;
        engine.frame(dt);
        return m.move(Vector3(speed.x, fallSpeed_, speed.z) * dt);
    }
    Vector3 feet(CharacterMover& m) { return m.transform().position(); }
    // One value for whichever mover is walked, not one per mover, so it must go back to 0 before
    // another mover starts.
    float fallSpeed_ = 0;
};

TEST_F(PhysicsMover, StandsOnTheFloorAndKeepsTheSkinClear) {
    floor(0);
    auto& m = mover({0, 0.5f, 0});
    // 1.2 s in all, while a fall of 0.5 m takes about 0.32 s, so the mover has long settled. It
    // comes to rest one skin width above the floor, not at 0.
    for (int i = 0; i < 60; ++i) walk(m, {0, 0, 0});
    EXPECT_TRUE(m.isGrounded());
    EXPECT_TRUE(m.collisionFlags() & kCollisionBelow);
    EXPECT_NEAR(feet(m).y, m.skinWidth, 0.02f);
}

TEST_F(PhysicsMover, SlidesAlongAWallInsteadOfStopping) {
    floor(0);
    box("Wall", {0, 1.5f, 3}, {20, 3, 0.2f});  // face at z = 2.9
    auto& m = mover({0, 0, 0});
    bool touchedSides = false;
    // Asks for 6 m along both axes. A side touch in a single frame is enough for the flag, while x
    // past 5 shows that the wall took almost nothing from the sideways part.
    for (int i = 0; i < 150; ++i) touchedSides |= (walk(m, {2, 0, 2}) & kCollisionSides) != 0;
    EXPECT_TRUE(touchedSides);
    EXPECT_LE(feet(m).z, 2.9f - m.radius + 1e-3f) << "never inside the wall";
    EXPECT_GT(feet(m).z, 2.9f - m.radius - m.skinWidth - 0.05f) << "pressed up to it";
    EXPECT_GT(feet(m).x, 5.0f) << "kept going sideways along the wall";
    EXPECT_TRUE(m.isGrounded());
}

TEST_F(PhysicsMover, StopsInACorner) {
    floor(0);
    box("WallZ", {0, 1.5f, 3}, {20, 3, 0.2f});
    box("WallX", {3, 1.5f, 0}, {0.2f, 3, 20});
    auto& m = mover({0, 0, 0});
    for (int i = 0; i < 150; ++i) walk(m, {2, 0, 2});
    // Both inner faces are at 2.9, so with a radius of 0.5 the axis may reach 2.4 on each side,
    // where free walking would have gone to 6.
    EXPECT_NEAR(feet(m).x, 2.9f - m.radius, m.skinWidth + 0.05f);
    EXPECT_NEAR(feet(m).z, 2.9f - m.radius, m.skinWidth + 0.05f);
}

TEST_F(PhysicsMover, ClimbsStairsButNotATallStep) {
    floor(0);
    // Ten steps of 0.2 m rise and 0.3 m tread going +z from z = 2, then a landing at 2 m.
    for (int i = 0; i < 10; ++i) {
        // Each step is a solid block from the floor up: the first is 0.2 high over z 2 to 2.3, the
        // last 2.0 high and ending at z = 5, where the landing begins.
        const float top = 0.2f * (i + 1);
        box("Step" + std::to_string(i), {0, top / 2, 2 + 0.3f * i + 0.15f}, {2, top, 0.3f});
    }
    box("Landing", {0, 1.0f, 7}, {2, 2, 4});
    auto& m = mover({0, 0, 0});
    for (int i = 0; i < 200; ++i) walk(m, {0, 0, 2});  // about 8 m
    EXPECT_NEAR(feet(m).y, 2.0f + m.skinWidth, 0.05f) << "on the landing";
    EXPECT_GT(feet(m).z, 5.5f);
    EXPECT_TRUE(m.isGrounded());

    // A 0.6 m block with the default 0.3 m step offset stops the walk.
    auto& other = scene().createObject("Blocked");
    other.setActive(false);
    other.transform().setPosition({10, 0, 0});
    auto* b = other.addComponent<CharacterMover>();
    b->center = {0, 1, 0};
    other.setActive(true);
    // Spans z 1.5 to 2.5, across a walk of 4 m that would otherwise pass it. At x = 10 it is well
    // clear of the stairs.
    box("Block", {10, 0.3f, 2}, {2, 0.6f, 1});
    fallSpeed_ = 0;
    for (int i = 0; i < 100; ++i) walk(*b, {0, 0, 2});
    EXPECT_LT(feet(*b).y, 0.2f);
    EXPECT_LT(feet(*b).z, 1.5f - b->radius + 1e-3f);
}

TEST_F(PhysicsMover, WalksOffALedgeFallsAndLands) {
    floor(0);
    box("Platform", {0, 1, 0}, {4, 2, 4});  // top at 2, edge at z = 2
    auto& m = mover({0, 2.1f, 0});
    std::vector<bool> grounded;
    for (int i = 0; i < 200; ++i) {
        walk(m, {0, 0, 2});
        // Stores a state only when it changes, so one flicker on an edge or landing would lengthen
        // the list. The first entry comes after the first walk, so a start 0.1 m above the
        // platform must count as grounded by then.
        if (grounded.empty() || grounded.back() != m.isGrounded()) grounded.push_back(m.isGrounded());
    }
    EXPECT_EQ(grounded, (std::vector<bool>{true, false, true})) << "on the platform, in the air, on the floor";
    EXPECT_NEAR(feet(m).y, m.skinWidth, 0.03f);
    EXPECT_GT(feet(m).z, 2.5f);
}

TEST_F(PhysicsMover, HeadHitsTheCeiling) {
    floor(0);
    box("Ceiling", {0, 2.6f, 0}, {10, 0.2f, 10});  // underside at 2.5
    auto& m = mover({0, 0, 0});
    walk(m, {0, 0, 0});
    // Asks for 1 m with only 0.5 m of headroom, in a single move. The head is the feet plus the
    // height of 2.
    const CollisionFlags f = m.move({0, 1.0f, 0});
    EXPECT_TRUE(f & kCollisionAbove);
    EXPECT_LE(feet(m).y + 2.0f, 2.5f + 1e-3f);
}

TEST_F(PhysicsMover, WalkableSlopeIsClimbedAndASteepOneIsAWall) {
    floor(0);
    struct Case {
        float degrees;
        bool climbs;
    } cases[] = {{30, true}, {60, false}};
    float x = 0;
    for (const Case& c : cases) {
        auto& ramp = scene().createObject("Ramp");
        ramp.setActive(false);
        // A long tilted slab rising toward +z, starting at z = 2.
        ramp.transform().setPosition({x, 5 * std::sin(c.degrees * kDegToRad), 2 + 5 * std::cos(c.degrees * kDegToRad)});
        // A negative turn about x lifts the +z end. The centre lies half the slab's length up the
        // slope: at 30 degrees that is 2.5 up and 4.33 on from z = 2, which puts the low end at
        // floor level.
        ramp.transform().setRotation(Quaternion::euler(-c.degrees, 0, 0));
        ramp.addComponent<BoxCollider>()->size = {2, 0.1f, 10};
        ramp.setActive(true);
        auto& o = scene().createObject("Walker");
        o.setActive(false);
        o.transform().setPosition({x, 0, 0});
        auto* m = o.addComponent<CharacterMover>();
        m->center = {0, 1, 0};
        o.setActive(true);
        fallSpeed_ = 0;
        // 4 m of walking, about half of it on the ramp: at 30 degrees 2 m forward would lift the
        // mover by about 1.15 m.
        for (int i = 0; i < 100; ++i) walk(*m, {0, 0, 2});
        if (c.climbs)
            EXPECT_GT(feet(*m).y, 1.0f) << c.degrees << " degrees";
        else
            EXPECT_LT(feet(*m).y, 0.35f) << c.degrees << " degrees";
        x += 10;
    }
}

TEST_F(PhysicsMover, SwitchedOffMoverDoesNotMove) {
    floor(0);
    auto& m = mover({0, 0.1f, 0});
    walk(m, {0, 0, 0});
    const Vector3 before = feet(m);
    // Tries both ways of switching off, the component alone and then its whole object. In either
    // state a move must report no contact and leave the position exactly as it was.
    m.setEnabled(false);
    EXPECT_EQ(m.move({1, 0, 1}), kCollisionNone);
    EXPECT_EQ(feet(m), before);
    m.setEnabled(true);
    m.object().setActive(false);
    EXPECT_EQ(m.move({1, 0, 1}), kCollisionNone);
    EXPECT_EQ(feet(m), before);
    m.object().setActive(true);
    m.move({1, 0, 0});
    EXPECT_NEAR(feet(m).x, before.x + 1, 1e-4) << "moves again once back";
}

TEST_F(PhysicsMover, VelocityIsWhatTheMoveAchieved) {
    floor(0);
    box("Wall", {0, 1.5f, 1.0f}, {20, 3, 0.2f});
    auto& m = mover({0, 0, 0});
    walk(m, {0, 0, 0});
    engine.frame(0.02f);
    m.move({0.02f, 0, 0});
    EXPECT_NEAR(m.velocity().x, 1.0f, 1e-3);
    engine.frame(0.02f);
    // 1 m in a 0.02 s frame would be 50 m/s. The wall's face at 0.9 lets the axis reach about 0.4,
    // so the achieved speed is near 20 m/s.
    m.move({0, 0, 1.0f});  // blocked almost at once by the wall
    EXPECT_LT(m.velocity().z, 25.0f);
    EXPECT_TRUE(m.collisionFlags() & kCollisionSides);
}

TEST_F(PhysicsMover, DoesNotCollideWithItsOwnOrTriggerColliders) {
    floor(0);
    trigger("Zone", {0, 1, 2}, {4, 2, 1});
    auto& m = mover({0, 0, 0});
    auto* extra = m.object().addComponent<SphereCollider>();
    // Wider than the 0.5 m capsule, so if the mover took its own sphere for an obstacle it could
    // not get anywhere.
    extra->radius = 1.0f;
    for (int i = 0; i < 100; ++i) walk(m, {0, 0, 2});
    EXPECT_GT(feet(m).z, 3.0f);
}

TEST_F(PhysicsMover, StepsOutOfADoorThatSwungIntoIt) {
    floor(0);
    auto& m = mover({0, 0.1f, 0});
    for (int i = 0; i < 5; ++i) walk(m, {0, 0, 0});
    auto& door = box("Door", {0, 1, 2}, {2, 2, 0.1f});
    frames(1);
    door.transform().setPosition({0, 1, 0.3f});  // now 0.25 m into the capsule
    frames(1);
    walk(m, {0, 0, 0});
    // The door's near face is now at z = 0.25, so the axis has to end behind -0.25. The lower
    // limit of -0.5 catches a push much larger than the overlap.
    EXPECT_LT(feet(m).z, 0.25f - m.radius + 1e-3f) << "pushed back out of the door";
    EXPECT_GT(feet(m).z, -0.5f) << "not flung away";
    EXPECT_NEAR(feet(m).y, m.skinWidth, 0.03f) << "still on the floor";
}

}  // namespace
