/*
 * Turns a wanted direction into a rotation and a velocity. The feelers and the blocked test first
 * bend the direction, then the body turns part of the way toward it, and the velocity follows the
 * new forward.
 */
#include "game/antagonists/StalkerSteering.h"

#include "engine/physics/Physics.h"

namespace game {

namespace {
bool feel(const hex::Engine& engine, const hex::Vector3& from, const hex::Vector3& along, float length,
          std::string_view passes, hex::Vector3& lookDirection) {
    hex::RaycastHit hit;
    if (!hex::Physics::raycast(engine, from, along, length, hex::kDefaultRaycastLayers, hit)) return false;
    // A hit on the tag let pass adds no push but still returns true, so a left hit of that kind
    // also keeps the right feeler from looking.
    if (!(hit.object && hit.object->compareTag(passes))) lookDirection += hit.normal * StalkerSteering::kNormalPush;
    return true;
}
}  // namespace

hex::Vector3 StalkerSteering::unitBetween(const hex::Vector3& from, const hex::Vector3& to) {
    const hex::Vector3 d = to - from;
    const float length = glm::length(d);
    if (!(length > kNearZero)) return hex::Vector3(0);  // NaN positions too
    return d / length;
}

hex::Vector3 StalkerSteering::steer(const hex::Engine& engine, hex::Transform& self, const hex::Rigidbody* body,
                                    hex::Vector3 lookDirection, const Feelers& feelers, float turnSpeed,
                                    float moveSpeed, float dt) {
    const hex::Vector3 at = self.position(), right = self.right(), forward = self.forward();
    // The right feeler only looks when the left one met nothing.
    if (!feel(engine, at - right * kFeelerOffset, forward, feelers.length, feelers.leftPasses, lookDirection))
        feel(engine, at + right * kFeelerOffset, forward, feelers.length, feelers.rightPasses, lookDirection);
    const float vertical = verticalSpeed(body);
    // Without a body the speed counts as zero and the swing applies. The limit is squared: speed
    // 1.3 gives 1.69 and swings, 1.4 gives 1.96 and does not.
    const hex::Vector3 velocity = body ? body->velocity() : hex::Vector3(0);
    // A slow or blocked stalker swings hard to its right.
    if (glm::dot(velocity, velocity) < kBlockedSpeedSqr) lookDirection += right * kSwing;
    self.setRotation(hex::Quaternion::slerp(self.rotation(), hex::Quaternion::lookRotation(lookDirection), turnSpeed * dt));
    hex::Vector3 desired = self.forward() * moveSpeed;
    // Keeps the body's own rise or fall, which the forward vector would otherwise overwrite.
    desired.y = vertical;
    return desired;
}

}  // namespace game
