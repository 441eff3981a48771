/*
 * Rotation, vector and scalar helpers over glm that take and return degrees, converting to radians
 * around the trigonometric calls. Zero-length axes and directions get a defined result, not a
 * division by zero, and cosines are limited before acos because rounding can push them past 1.
 * rotateTowards is built from angle and slerp; eulerAngles and deltaAngle rely on wrapDegrees.
 */
#include "engine/core/Math.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace hex {

Color Color::lerp(const Color& a, const Color& b, float t) {
    t = clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Quaternion Quaternion::angleAxis(float degrees, const Vector3& axis) {
    const float len = glm::length(axis);
    if (len < 1e-9f) return {};
    return Quaternion(glm::angleAxis(degrees * kDegToRad, axis / len));
}

Quaternion Quaternion::euler(float x, float y, float z) {
    // Applied to a vector: first z, then x, then y, so the product is Y * X * Z.
    const glm::quat qy = glm::angleAxis(y * kDegToRad, glm::vec3(0, 1, 0));
    const glm::quat qx = glm::angleAxis(x * kDegToRad, glm::vec3(1, 0, 0));
    const glm::quat qz = glm::angleAxis(z * kDegToRad, glm::vec3(0, 0, 1));
    return Quaternion(qy * qx * qz);
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix R = Ry * Rx * Rz; read x from its (row 1, col 2) element.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row].
    const float r12 = m[2][1];
    // The element is -sin x, so x lands in [-90, 90] before wrapping. Other inputs come back as an
    // equal rotation with different numbers: euler(100, 0, 0) reads as about (80, 180, 180).
    const float sx = std::clamp(-r12, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Near x = ±90 the elements used here shrink with cos x towards zero and their ratios mean
    // nothing.
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put everything into y.
        y = std::atan2(-m[0][2], m[0][0]);
        // At x = 90, y and z turn about the same line and only y - z survives: euler(90, 30, 10)
        // reads as (90, 20, 0).
        z = 0;
    }
    return {wrapDegrees(x * kRadToDeg), wrapDegrees(y * kRadToDeg), wrapDegrees(z * kRadToDeg)};
}

Quaternion Quaternion::lookRotation(const Vector3& forward, const Vector3& up) {
    if (glm::length(forward) < 1e-9f) return {};
    const glm::vec3 f = glm::normalize(forward);
    // Up cross forward gives right: y cross z is +x. A zero up also ends in the fallback below.
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Forward parallel to up: pick any perpendicular right.
        r = glm::cross(std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
    }
    r = glm::normalize(r);
    // Up is rebuilt perpendicular to forward and right, so the up passed in is only a hint.
    const glm::vec3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return Quaternion(glm::normalize(glm::quat_cast(m)));
}

Quaternion Quaternion::slerp(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion(glm::normalize(glm::slerp(a.q, b.q, clamp01(t))));
}

float Quaternion::angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the absolute value picks the shorter way round.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a.q), glm::normalize(b.q))), 1.0f);
    // The dot is the cosine of half the angle: a quarter turn gives 0.707, 45 degrees, doubled to
    // 90. Angles below roughly 0.16 degrees read as 0.
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * kRadToDeg;
}

Quaternion Quaternion::rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float total = angle(from, to);
    if (total <= 0.0f) return to;
    // A limit of 30 on a 90 degree gap slerps by a third; a limit beyond the gap lands on the
    // target.
    return slerp(from, to, std::min(1.0f, maxDegrees / total));
}

Quaternion Quaternion::fromToRotation(const Vector3& from, const Vector3& to) {
    if (glm::length(from) < 1e-9f || glm::length(to) < 1e-9f) return {};
    return Quaternion(glm::rotation(glm::normalize(from), glm::normalize(to)));
}

float vectorAngle(const Vector3& a, const Vector3& b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-9f || lb < 1e-9f) return 0.0f;
    return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)) * kRadToDeg;
}

Vector3 moveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    const Vector3 d = target - current;
    const float len = glm::length(d);
    if (len <= maxDistance || len < 1e-9f) return target;
    return current + d / len * maxDistance;
}

float moveTowards(float current, float target, float maxDelta) {
    // Returning the target itself stops overshoot: from 8 towards 10 with a step of 3 gives 10,
    // not 11.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float wrapDegrees(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

float deltaAngle(float a, float b) {
    float d = wrapDegrees(b - a);
    // From 10 to 350 the wrapped difference is 340, so the result is -20.
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
// Also works with a above b: (20, 10, 15) gives 0.5.
float inverseLerp(float a, float b, float v) { return a == b ? 0.0f : clamp01((v - a) / (b - a)); }
float magnitude(const Vector3& v) { return glm::length(v); }
Vector3 normalizedOrZero(const Vector3& v) {
    const float l = glm::length(v);
    return l > 1e-5f ? v / l : Vector3(0);
}

std::string toString(const Vector3& v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%g, %g, %g)", v.x, v.y, v.z);
    return buf;
}
std::string toString(const Vector2& v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%g, %g)", v.x, v.y);
    return buf;
}
std::string toString(const Color& c) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%g, %g, %g, %g)", c.r, c.g, c.b, c.a);
    return buf;
}

}  // namespace hex
