#pragma once
#include "engine/physics/Collider.h"

namespace hex {

/// A sphere; the largest axis of the transform's scale scales the radius.
class SphereCollider : public Collider {
public:
    HEX_FIELD(float, radius) = 0.5f;

    void appendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    ShapeKey shapeKey() const override;
    std::unique_ptr<PhysicsShape> makeShape(const Vector3& scale) const override;
};

}  // namespace hex
