/*
 * Puts a collider into the physics world on enable and takes it out on disable, caching the world
 * pointer that the destructor also relies on.
 */
#include "engine/physics/Collider.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace hex {

HEX_REGISTER(Collider, Component)

Collider::~Collider() {
    // Torn down without onDisable (engine shutdown): leave quietly.
    if (world_ && body_) world_->removeCollider(*this, false);
}

Rigidbody* Collider::attachedRigidbody() const {
    auto* rb = object().getComponent<Rigidbody>();
    // A disabled or inactive Rigidbody counts as none.
    return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

void Collider::onEnable() {
    if (!world_) world_ = engine().system<PhysicsWorld>();
    if (world_) world_->addCollider(*this);
}

void Collider::onDisable() {
    // Passing true delivers exit callbacks for contacts still open.
    if (world_) world_->removeCollider(*this, true);
}

Matrix4 Collider::shapeToWorld() const {
    Matrix4 m = transform().localToWorld();
    // Translating on the right puts center in local space, so scale and rotation apply to it.
    return glm::translate(m, center);
}

}  // namespace hex
