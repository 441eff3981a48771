#pragma once
// Bullet side of a collider shape; only the physics sources include this.
#include <memory>

#include <btBulletCollisionCommon.h>

namespace hex {

/// A shape in world scale, plus the triangle data a mesh shape points into.
struct PhysicsShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> triangles;
};

}  // namespace hex
