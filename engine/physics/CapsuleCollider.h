#pragma once
#include "engine/physics/Collider.h"

namespace hex {

/// A capsule of total `height` (end to end) along `direction` (0 = x, 1 = y, 2 = z).
class CapsuleCollider : public Collider {
public:
    HEX_FIELD(float, radius) = 0.5f;
    HEX_FIELD(float, height) = 2.0f;
    HEX_FIELD(int, direction) = 1;

    void appendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    ShapeKey shapeKey() const override;
    std::unique_ptr<PhysicsShape> makeShape(const Vector3& scale) const override;
};

}  // namespace hex
