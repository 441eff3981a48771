#pragma once
#include "engine/physics/Collider.h"

namespace hex {

/// Which sides touched something during the last move.
enum CollisionFlags : int {
    kCollisionNone = 0,
    kCollisionSides = 1,
    kCollisionAbove = 2,
    kCollisionBelow = 4,
};
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}

/// An upright capsule that walks: move() slides along walls, climbs steps up to `stepOffset` and
/// walkable slopes up to `slopeLimit`, and keeps `skinWidth` clear of everything solid. Its capsule is
/// a kinematic collider, so trigger volumes see it. The object's rotation does not tilt the capsule.
class CharacterMover : public Collider {
public:
    float height = 2.0f;
    float radius = 0.5f;
    float slopeLimit = 45.0f;  // degrees
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;

    /// Moves the object by up to `delta` (world space, metres); returns what was touched. Does nothing
    /// (kCollisionNone) while the mover is disabled or inactive.
    CollisionFlags move(const Vector3& delta);
    /// Gravity-free walk: `speed` m/s for this frame's delta time, then a small push down.
    bool simpleMove(const Vector3& speed);
    bool isGrounded() const { return grounded_; }
    CollisionFlags collisionFlags() const { return flags_; }
    /// What the last move achieved, divided by the frame's delta time.
    Vector3 velocity() const { return velocity_; }

    void appendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    ShapeKey shapeKey() const override;
    std::unique_ptr<PhysicsShape> makeShape(const Vector3& scale) const override;
    static void reflect(TypeBuilder<CharacterMover>& t);

private:
    bool grounded_ = false;
    bool warnedEdge_ = false;
    CollisionFlags flags_ = kCollisionNone;
    Vector3 velocity_{0};
};

}  // namespace hex
