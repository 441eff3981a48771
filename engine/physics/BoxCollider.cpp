/*
 * Gives a box collider its two forms: a Bullet shape for physics and twelve world-space triangles
 * for the navigation bake. Both take the absolute scaled size, so a mirrored object still has
 * positive extents.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Registration.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/ShapeUtil.h"

namespace hex {

HEX_REGISTER(BoxCollider, Collider)

Collider::ShapeKey BoxCollider::shapeKey() const { return {size.x, size.y, size.z, center.x, center.y, center.z}; }

std::unique_ptr<PhysicsShape> BoxCollider::makeShape(const Vector3& scale) const {
    const Vector3 s = glm::abs(size * scale);
    const Vector3 half(saneLength(*this, "size.x", s.x) * 0.5f, saneLength(*this, "size.y", s.y) * 0.5f,
                       saneLength(*this, "size.z", s.z) * 0.5f);
    auto out = std::make_unique<PhysicsShape>();
    auto box = std::make_unique<btBoxShape>(toBt(half));
    // Bullet keeps its margin inside the box; thin boxes need a thinner one.
    const float m = std::min(0.04f, 0.2f * std::min(half.x, std::min(half.y, half.z)));
    box->setMargin(m);
    // The implicit dimensions are the core without its margin, and the two add up to half. A half
    // height of 0.05 gets margin 0.01 and core 0.04; with all halves at 0.5 the margin stays at
    // 0.04.
    box->setImplicitShapeDimensions(toBt(half) - btVector3(m, m, m));
    out->shape = std::move(box);
    return out;
}

void BoxCollider::appendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    Vector3 pos, scale;
    Quaternion rot;
    shapePose(*this, center, pos, rot, scale);
    const Vector3 h = glm::abs(size * scale) * 0.5f;
    // Taken before the corners are added, since the lists may already hold other colliders: with 8
    // vertices present, the first triangle becomes 8, 10, 9.
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the positive side in x, y and z, so corner 5 is (+x, -y,
        // +z). The face table depends on this numbering.
        const Vector3 corner((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        vertices.push_back(pos + rot * corner);
    }
    // Counter-clockwise seen from outside.
    static const int kFaces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                      {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (auto& f : kFaces) indices.insert(indices.end(), {base + f[0], base + f[1], base + f[2]});
}

}  // namespace hex
