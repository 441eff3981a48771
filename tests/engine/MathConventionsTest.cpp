// The world's conventions: left-handed, y up, Euler applied z then x then y, degrees.
#include <gtest/gtest.h>

#include "engine/core/Math.h"

using namespace hex;

namespace {

// Pins down the signs, order and units of the rotation helpers by turning known axes and comparing
// the results. Forward is +z, right is +x and up is +y, with angles in degrees both ways. Whole
// rotations are compared by the angle between them, not by quaternion components, because q and -q
// are the same rotation.
void expectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathConventions, EulerYTurnsForwardIntoRight) {
    expectNear(Quaternion::euler(0, 90, 0) * Vector3(0, 0, 1), Vector3(1, 0, 0));
}

TEST(MathConventions, PositivePitchLooksDownAnd320LooksFortyUp) {
    const Vector3 down = Quaternion::euler(30, 0, 0) * Vector3(0, 0, 1);
    EXPECT_LT(down.y, 0);
    const Vector3 up = Quaternion::euler(320, 0, 0) * Vector3(0, 0, 1);
    // 320 is the same turn as -40, and a negative pitch looks up. The y of a unit vector is the
    // sine of its elevation, so asin gives back 40.
    EXPECT_NEAR(std::asin(up.y) * kRadToDeg, 40.0f, 1e-3f);
}

TEST(MathConventions, EulerOrderIsZThenXThenY) {
    // z first leaves forward alone, then x pitches it, then y turns it.
    const Quaternion q = Quaternion::euler(90, 90, 45);
    expectNear(q * Vector3(0, 0, 1), Vector3(0, -1, 0));
    // The rightmost factor acts first, so z stands last. The check on forward cannot see the roll
    // of 45, hence this comparison of the whole rotation.
    const Quaternion manual = Quaternion::angleAxis(90, {0, 1, 0}) * Quaternion::angleAxis(90, {1, 0, 0}) *
                              Quaternion::angleAxis(45, {0, 0, 1});
    EXPECT_LT(Quaternion::angle(q, manual), 1e-3f);
}

TEST(MathConventions, EulerReadBackLiesInRangeAndRoundTrips) {
    const struct {
        Vector3 in;
    } cases[] = {{{10, 20, 30}}, {{-40, 0, 0}}, {{0, -90, 0}}, {{80, 270, 5}}, {{0, 359.5f, 0}}, {{350, 10, 355}}};
    for (const auto& c : cases) {
        const Vector3 e = Quaternion::euler(c.in).eulerAngles();
        for (float v : {e.x, e.y, e.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
        // Other angles can describe the same turn, so the rebuilt rotation is compared and not the
        // three numbers.
        EXPECT_LT(Quaternion::angle(Quaternion::euler(e), Quaternion::euler(c.in)), 1e-2f) << toString(c.in);
    }
    EXPECT_NEAR(Quaternion::euler(-40, 0, 0).eulerAngles().x, 320.0f, 1e-3f);
}

TEST(MathConventions, LookRotationPointsForwardAndKeepsUp) {
    const Quaternion q = Quaternion::lookRotation({1, 0, 0});
    expectNear(q * Vector3(0, 0, 1), {1, 0, 0});
    expectNear(q * Vector3(0, 1, 0), {0, 1, 0});
    EXPECT_NEAR(q.eulerAngles().y, 90.0f, 1e-3f);
    // Straight up must not produce NaNs.
    const Vector3 f = Quaternion::lookRotation({0, 1, 0}) * Vector3(0, 0, 1);
    expectNear(f, {0, 1, 0});
}

TEST(MathConventions, RotateTowardsStepsAtMostTheGivenAngle) {
    const Quaternion a = Quaternion::euler(0, 0, 0), b = Quaternion::euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::angle(a, Quaternion::rotateTowards(a, b, 30)), 30.0f, 1e-2f);
    // 120 is more than the 90 between a and b, so the step must end on b and not overshoot.
    EXPECT_LT(Quaternion::angle(b, Quaternion::rotateTowards(a, b, 120)), 1e-3f);
    EXPECT_NEAR(vectorAngle({1, 0, 0}, {0, 0, 1}), 90.0f, 1e-4f);
    expectNear(moveTowards(Vector3(0), Vector3(10, 0, 0), 3), {3, 0, 0});
}

}  // namespace
