/*
 * Turns a mesh asset into a Bullet triangle shape, or into world-space triangles appended to
 * shared buffers. Both walk the index list in threes and drop triangles that point past the vertex
 * array. Only the shape path logs what it skipped.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/ShapeUtil.h"

namespace hex {

HEX_REGISTER(MeshCollider, Collider)

Collider::ShapeKey MeshCollider::shapeKey() const {
    const Mesh* m = mesh.get();
    // The mesh's address and version stand for its contents.
    const auto addr = reinterpret_cast<uintptr_t>(m);
    // A float holds integers exactly up to 24 bits, so the address is split into two 24-bit pieces
    // instead of being rounded in one.
    return {static_cast<float>(addr & 0xffffff), static_cast<float>((addr >> 24) & 0xffffff),
            static_cast<float>(m ? m->version : 0), center.x, center.y, center.z};
}

std::unique_ptr<PhysicsShape> MeshCollider::makeShape(const Vector3& scale) const {
    const Mesh* m = mesh.get();
    auto tris = std::make_unique<btTriangleMesh>();
    int bad = 0;
    if (m) {
        const size_t n = m->positions.size();
        // Testing i + 2 ignores a leftover one or two indices at the end.
        for (size_t i = 0; i + 2 < m->indices.size(); i += 3) {
            const uint32_t a = m->indices[i], b = m->indices[i + 1], c = m->indices[i + 2];
            if (a >= n || b >= n || c >= n) {
                ++bad;
                continue;
            }
            // Scale is baked into the vertices; center is left out because the body's pose already
            // includes it.
            const Vector3 pa = m->positions[a] * scale, pb = m->positions[b] * scale, pc = m->positions[c] * scale;
            if (!finite(pa) || !finite(pb) || !finite(pc)) {
                ++bad;
                continue;
            }
            tris->addTriangle(toBt(pa), toBt(pb), toBt(pc), true);
        }
    }
    const std::string where = "physics: MeshCollider on '" + object().path() + "'";
    if (bad) engine().log().warn(where + " skips " + std::to_string(bad) + " bad triangles of mesh '" + mesh.name + "'");
    if (tris->getNumTriangles() == 0) {
        engine().log().warn(where + (m ? " has mesh '" + mesh.name + "' without triangles" : " has no mesh") +
                            "; it collides with nothing");
        return nullptr;
    }
    auto out = std::make_unique<PhysicsShape>();
    // The Bullet shape keeps a pointer to the triangle data rather than a copy, so both must live
    // together in the PhysicsShape.
    out->shape = std::make_unique<btBvhTriangleMeshShape>(tris.get(), true);
    out->triangles = std::move(tris);
    return out;
}

void MeshCollider::appendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    const Mesh* m = mesh.get();
    if (!m) return;
    const Matrix4 w = shapeToWorld();
    // Indices are shifted past vertices already in the buffer: with 10 there, mesh index 2 becomes
    // 12.
    const int base = static_cast<int>(vertices.size());
    const size_t n = m->positions.size();
    for (const Vector3& p : m->positions) vertices.push_back(Vector3(w * Vector4(p, 1)));
    for (size_t i = 0; i + 2 < m->indices.size(); i += 3) {
        const uint32_t a = m->indices[i], b = m->indices[i + 1], c = m->indices[i + 2];
        if (a >= n || b >= n || c >= n) continue;
        indices.insert(indices.end(), {base + static_cast<int>(a), base + static_cast<int>(b), base + static_cast<int>(c)});
    }
}

}  // namespace hex
