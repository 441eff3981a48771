#pragma once
#include "engine/physics/Collider.h"

namespace hex {

/// A capsule of total `height` (end to end) along `direction` (0 = x, 1 = y, 2 = z).
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    void appendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    ShapeKey shapeKey() const override;
    std::unique_ptr<PhysicsShape> makeShape(const Vector3& scale) const override;
    static void reflect(TypeBuilder<CapsuleCollider>& t);
};

}  // namespace hex
