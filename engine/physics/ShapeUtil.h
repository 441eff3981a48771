#pragma once
// Shared bits of the collider sources: sane sizes, triangle output, Bullet conversions.
#include <cmath>
#include <string>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/core/Math.h"

namespace hex {

class Component;

inline btVector3 toBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 fromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion toBt(const Quaternion& q) { return btQuaternion(q.q.x, q.q.y, q.q.z, q.q.w); }
inline Quaternion fromBt(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }
inline bool finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool finite(const Quaternion& q) { return std::isfinite(q.q.x) && std::isfinite(q.q.y) && std::isfinite(q.q.z) && std::isfinite(q.q.w); }

/// Smallest extent a shape is given; anything below it is a scene mistake.
constexpr float kMinExtent = 0.01f;

/// `value` when it is a usable length, else `kMinExtent` with one warning naming the collider.
float saneLength(const Component& c, const char* field, float value);

/// World pose of the shape: the object's position and rotation, offset by `center` scaled.
void shapePose(const Component& c, const Vector3& center, Vector3& position, Quaternion& rotation,
               Vector3& scale);

/// Appends triangles of a capsule (`axis` 0/1/2, segment half length `halfHeight`) or a sphere
/// (halfHeight 0), centred at `position`.
void appendCapsule(const Vector3& position, const Quaternion& rotation, int axis, float radius, float halfHeight,
                   std::vector<Vector3>& vertices, std::vector<int>& indices);

}  // namespace hex
