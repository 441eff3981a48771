/*
 * Sizes a capsule from its fields and the object's scale, once as a Bullet shape and once as
 * world-space triangles. Both paths go through scaled(), so collision and the triangle surface
 * agree on radius and height. The shape key holds the numbers that shape is built from.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/ShapeUtil.h"

namespace hex {

HEX_REGISTER(CapsuleCollider, Collider)

namespace {
// Radius and end-to-end height in world scale along `axis`.
void scaled(const CapsuleCollider& c, const Vector3& scale, int axis, float& r, float& h) {
    const Vector3 s = glm::abs(scale);
    // The round part takes the larger scale of the two axes across the capsule: scale (2, 3, 1)
    // along y gives max(2, 1) = 2.
    const float across = axis == 0 ? std::max(s.y, s.z) : axis == 2 ? std::max(s.x, s.y) : std::max(s.x, s.z);
    r = c.radius * across;
    h = c.height * s[axis];
}
}  // namespace

Collider::ShapeKey CapsuleCollider::shapeKey() const {
    return {radius, height, static_cast<float>(direction), center.x, center.y, center.z};
}

std::unique_ptr<PhysicsShape> CapsuleCollider::makeShape(const Vector3& scale) const {
    int axis = direction;
    if (axis < 0 || axis > 2) {
        engine().log().warn("physics: CapsuleCollider on '" + object().path() + "' has direction " +
                            std::to_string(direction) + "; using 1 (y)");
        axis = 1;
    }
    float r, h;
    scaled(*this, scale, axis, r, h);
    r = saneLength(*this, "radius", r);
    // Bullet wants the straight section without its caps: height 2 and radius 0.5 leave 1. A
    // height below the diameter gives 0, a sphere.
    const float cyl = std::isfinite(h) ? std::max(0.0f, h - 2 * r) : 0.0f;
    auto out = std::make_unique<PhysicsShape>();
    if (axis == 0) out->shape = std::make_unique<btCapsuleShapeX>(r, cyl);
    else if (axis == 2) out->shape = std::make_unique<btCapsuleShapeZ>(r, cyl);
    else out->shape = std::make_unique<btCapsuleShape>(r, cyl);
    return out;
}

void CapsuleCollider::appendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    Vector3 pos, scale;
    Quaternion rot;
    shapePose(*this, center, pos, rot, scale);
    // Falls back to y as makeShape does, but without logging.
    const int axis = direction < 0 || direction > 2 ? 1 : direction;
    float r, h;
    scaled(*this, scale, axis, r, h);
    r = std::abs(r);
    appendCapsule(pos, rot, axis, r, std::max(0.0f, h * 0.5f - r), vertices, indices);
}

}  // namespace hex
