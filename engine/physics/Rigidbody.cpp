/*
 * Keeps a body's velocities in two places, the Bullet body while there is one and the cached
 * members, so getters and setters work either way. Enabling looks up the physics world if it is
 * not known yet and reports the object as changed; disabling saves the live velocities first and
 * then reports the same. Non-finite input is dropped before it reaches the cache or Bullet.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeUtil.h"

namespace hex {

void Rigidbody::reflect(TypeBuilder<Rigidbody>& t) {
    t.field("useGravity", &Rigidbody::useGravity)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("freezeRotation", &Rigidbody::freezeRotation)
        .field("mass", &Rigidbody::mass)
        .field("drag", &Rigidbody::drag)
        .property<Vector3>(
            "velocity", [](const Rigidbody& r) { return r.velocity(); },
            [](Rigidbody& r, const Vector3& v) { r.setVelocity(v); })
        .property<Vector3>(
            "angularVelocity", [](const Rigidbody& r) { return r.angularVelocity(); },
            [](Rigidbody& r, const Vector3& v) { r.setAngularVelocity(v); });
}
HEX_REGISTER(Rigidbody, Component)

Vector3 Rigidbody::velocity() const {
    if (bullet_) return isKinematic ? Vector3(0) : fromBt(bullet_->getLinearVelocity());
    return velocity_;
}

void Rigidbody::setVelocity(const Vector3& v) {
    if (!finite(v)) {
        engine().log().warn("physics: Rigidbody on '" + object().path() + "' was given a non-finite velocity; ignored");
        return;
    }
    // The cache is written for a kinematic body too, although its velocity reads zero while a
    // Bullet body exists.
    velocity_ = v;
    if (bullet_ && !isKinematic) {
        bullet_->setLinearVelocity(toBt(v));
        // Bullet does not move a sleeping body, so it has to be woken for the new velocity to
        // show.
        bullet_->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    if (bullet_) return isKinematic ? Vector3(0) : fromBt(bullet_->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vector3& v) {
    if (!finite(v)) return;
    angularVelocity_ = v;
    if (bullet_ && !isKinematic) bullet_->setAngularVelocity(toBt(v));
}

void Rigidbody::addImpulse(const Vector3& impulse) {
    if (!finite(impulse)) return;
    // A zero, negative or NaN mass counts as 1: impulse 6 adds 3 m/s at mass 2 and 6 m/s at mass
    // 0.
    const float m = mass > 0 ? mass : 1.0f;
    setVelocity(velocity() + impulse / m);
}

Rigidbody::~Rigidbody() {
    // Null when no enable ever found a physics world; then there is nothing to forget.
    if (world_) world_->forgetRigidbody(*this);
}

void Rigidbody::onEnable() {
    if (!world_) world_ = engine().system<PhysicsWorld>();
    if (world_) world_->rigidbodyChanged(object());
}

void Rigidbody::onDisable() {
    if (bullet_) {
        // Has to come before rigidbodyChanged, while bullet_ can still be read. A kinematic body
        // saves zero.
        velocity_ = velocity();
        angularVelocity_ = angularVelocity();
    }
    if (world_) world_->rigidbodyChanged(object());
}

}  // namespace hex
