/*
 * Builds a sphere's Bullet shape and its world triangles, both sized by the largest absolute scale
 * axis, since a btSphereShape has one radius for all directions.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Registration.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/ShapeUtil.h"

namespace hex {

HEX_REGISTER(SphereCollider, Collider)

namespace {
float maxAbs(const Vector3& s) { return std::max(std::abs(s.x), std::max(std::abs(s.y), std::abs(s.z))); }
}  // namespace

Collider::ShapeKey SphereCollider::shapeKey() const { return {radius, center.x, center.y, center.z}; }

std::unique_ptr<PhysicsShape> SphereCollider::makeShape(const Vector3& scale) const {
    auto out = std::make_unique<PhysicsShape>();
    // Signs of the scale are ignored: radius 0.5 under scale (1, -3, 2) gives 1.5 m.
    out->shape = std::make_unique<btSphereShape>(saneLength(*this, "radius", radius * maxAbs(scale)));
    return out;
}

void SphereCollider::appendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    Vector3 pos, scale;
    Quaternion rot;
    shapePose(*this, center, pos, rot, scale);
    // Half length 0 turns the capsule into a sphere; axis 1 then only decides where the poles lie.
    appendCapsule(pos, rot, 1, std::abs(radius) * maxAbs(scale), 0, vertices, indices);
}

}  // namespace hex
