#pragma once
// Vector and rotation types of the world: x right, y up, z forward (left-handed), metres, degrees at
// every API. Quaternion::euler(x, y, z) rotates about z, then x, then y.
#define GLM_FORCE_XYZW_ONLY
#ifndef GLM_ENABLE_EXPERIMENTAL
#define GLM_ENABLE_EXPERIMENTAL
#endif
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <string>

namespace hex {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    static Color lerp(const Color& a, const Color& b, float t);
};

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

struct Quaternion {
    glm::quat q{1, 0, 0, 0};  // w, x, y, z

    Quaternion() = default;
    explicit Quaternion(const glm::quat& value) : q(value) {}
    Quaternion(float x, float y, float z, float w) : q(w, x, y, z) {}

    static Quaternion identity() { return {}; }
    /// Rotation about z, then x, then y, in degrees.
    static Quaternion euler(float x, float y, float z);
    static Quaternion euler(const Vector3& e) { return euler(e.x, e.y, e.z); }
    static Quaternion angleAxis(float degrees, const Vector3& axis);
    /// Rotation whose forward (+z) is `forward` and whose up leans toward `up`.
    static Quaternion lookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
    static Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped to [0,1]
    static Quaternion rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
    /// Angle in degrees between two rotations, in [0, 180].
    static float angle(const Quaternion& a, const Quaternion& b);
    static Quaternion fromToRotation(const Vector3& from, const Vector3& to);

    /// Euler angles (x, y, z) in degrees, each in [0, 360).
    Vector3 eulerAngles() const;
    Quaternion inverse() const { return Quaternion(glm::inverse(q)); }
    Quaternion normalized() const { return Quaternion(glm::normalize(q)); }

    Quaternion operator*(const Quaternion& o) const { return Quaternion(q * o.q); }
    Vector3 operator*(const Vector3& v) const { return q * v; }
    bool operator==(const Quaternion& o) const { return q == o.q; }
};

/// Angle in degrees between two vectors, in [0, 180]; 0 when either is zero.
float vectorAngle(const Vector3& a, const Vector3& b);
Vector3 moveTowards(const Vector3& current, const Vector3& target, float maxDistance);
float moveTowards(float current, float target, float maxDelta);
/// Wraps an angle in degrees into [0, 360).
float wrapDegrees(float degrees);
/// Signed difference b - a wrapped into (-180, 180].
float deltaAngle(float a, float b);
inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }  // inline: called per texel and sample
float lerp(float a, float b, float t);
float inverseLerp(float a, float b, float v);
float magnitude(const Vector3& v);
Vector3 normalizedOrZero(const Vector3& v);
/// Corner k (0..7) of the box from lo to hi: bit 0 picks x, bit 1 y, bit 2 z from hi.
inline Vector3 boxCorner(const Vector3& lo, const Vector3& hi, int k) {
    return {(k & 1) ? hi.x : lo.x, (k & 2) ? hi.y : lo.y, (k & 4) ? hi.z : lo.z};
}

std::string toString(const Vector3& v);
std::string toString(const Vector2& v);
std::string toString(const Color& c);

}  // namespace hex
