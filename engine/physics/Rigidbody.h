#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btRigidBody;

namespace hex {
class PhysicsWorld;
}

namespace hex {

template <class T>
class TypeBuilder;

/// Lets the physics step move its object. The first collider on the same object (non-trigger first)
/// is the body's shape; other colliders there follow the object as kinematic ones.
/// A kinematic body is moved by its transform (or a clip) and still gets collision reports,
/// static floors included: that is how a walker knows it is grounded.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
    float mass = 1.0f;
    float drag = 0.0f;

    /// Linear velocity in m/s; a kinematic body reads zero.
    Vector3 velocity() const;
    void setVelocity(const Vector3& v);
    Vector3 angularVelocity() const;  // radians per second
    void setAngularVelocity(const Vector3& v);
    /// A change of velocity of `impulse / mass` right away.
    void addImpulse(const Vector3& impulse);

    static void reflect(TypeBuilder<Rigidbody>& t);

    // Used by the physics system.
    btRigidBody* bullet() const { return bullet_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    btRigidBody* bullet_ = nullptr;  // owned by the physics world
    PhysicsWorld* world_ = nullptr;
    Vector3 velocity_{0};            // kept while there is no Bullet body
    Vector3 angularVelocity_{0};
    // Settings the Bullet body was made with, to notice changes from scripts.
    bool appliedKinematic_ = false, appliedGravity_ = true, appliedFreeze_ = false;
    float appliedMass_ = 1.0f, appliedDrag_ = 0.0f;
};

}  // namespace hex
