#pragma once
#include "engine/core/FieldTraits.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace hex {

/// Static triangle mesh from a named Mesh asset. Never moves with a Rigidbody; rays see both faces.
class MeshCollider : public Collider {
public:
    HEX_FIELD(Asset<Mesh>, mesh);

    void appendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    ShapeKey shapeKey() const override;
    std::unique_ptr<PhysicsShape> makeShape(const Vector3& scale) const override;
};

}  // namespace hex
