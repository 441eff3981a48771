#pragma once
#include "engine/physics/Collider.h"

namespace hex {

/// An oriented box: `size` along the object's axes, scaled by its transform.
class BoxCollider : public Collider {
public:
    HEX_FIELD(Vector3, size){1};

    void appendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    ShapeKey shapeKey() const override;
    std::unique_ptr<PhysicsShape> makeShape(const Vector3& scale) const override;
};

}  // namespace hex
