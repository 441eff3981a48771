#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hex {

template <class T>
class TypeBuilder;

/// Base of every collider (box, sphere, capsule, static mesh). The physics system owns the Bullet
/// side; this header is what other parts of the engine rely on.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vector3 center{0};  // local offset of the shape
    /// Part of the static walkable geometry baked into the navigation mesh (doors and props set false).
    bool navigationStatic = true;

    /// The collider's surface as world-space triangles (navigation bake, debugging).
    virtual void appendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const = 0;

    static void reflect(TypeBuilder<Collider>& t);
};

}  // namespace hex
