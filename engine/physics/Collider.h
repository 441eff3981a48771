#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hex {

template <class T>
class TypeBuilder;
class PhysicsWorld;
class Rigidbody;
struct PhysicsBody;
struct PhysicsShape;

/// Base of every collider (box, sphere, capsule, static mesh). The physics system owns the Bullet
/// side; this header is what other parts of the engine rely on.
///
/// A collider is in the physics world while it is active and enabled. One without a Rigidbody is
/// static until its transform moves; from then on it is kinematic (it pushes, triggers and is seen
/// where its transform puts it at every fixed step).
class Collider : public Component {
public:
    ~Collider() override;

    HEX_FIELD(bool, isTrigger) = false;
    HEX_FIELD(Vector3, center){0};  // local offset of the shape
    /// Part of the static walkable geometry baked into the navigation mesh (doors and props set false).
    HEX_FIELD(bool, navigationStatic) = true;

    /// The collider's surface as world-space triangles (navigation bake, debugging).
    virtual void appendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const = 0;

    /// The Rigidbody on this object that this collider moves with, if any.
    Rigidbody* attachedRigidbody() const;

    // Used by the physics system.
    using ShapeKey = std::array<float, 8>;
    /// Numbers the shape is made from; a change rebuilds it at the next fixed step.
    virtual ShapeKey shapeKey() const = 0;
    /// The Bullet shape at `scale` (the transform's lossy scale); degenerate sizes get a small stand-in
    /// and one log line; nullptr when there is nothing to collide with.
    virtual std::unique_ptr<PhysicsShape> makeShape(const Vector3& scale) const = 0;
    PhysicsBody* physicsBody() const { return body_; }

protected:
    void onEnable() override;
    void onDisable() override;
    /// World matrix of the shape's frame (object pose with scale, offset by center).
    Matrix4 shapeToWorld() const;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    PhysicsBody* body_ = nullptr;
};

}  // namespace hex
