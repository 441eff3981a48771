/*
 * Answers the geometric questions behind a sighting or a teleport: whether the player faces a
 * point, what a line meets first, and whether a suitable floor lies behind the player. The
 * functions keep no state; the shared stalker templates combine their answers.
 */
#include "game/antagonists/StalkerSight.h"

#include "engine/physics/Physics.h"

namespace game {

bool StalkerSight::inViewCone(const hex::SceneObject& player, const hex::Vector3& figure, float offScreenDot) {
    // A threshold of 0.8 admits about 37 degrees either side of forward. A figure at the player's
    // own position yields a zero vector, so its dot is 0.
    const hex::Transform& t = player.transform();
    return glm::dot(t.forward(), StalkerSteering::unitBetween(t.position(), figure)) > offScreenDot;
}

hex::SceneObject* StalkerSight::firstOnLine(const hex::Engine& engine, const hex::Vector3& from,
                                            const hex::Vector3& to) {
    hex::RaycastHit hit;
    return hex::Physics::linecast(engine, from, to, hit) ? hit.object : nullptr;
}

StalkerSight::EyeLines StalkerSight::throughEyes(const hex::Engine& engine, const hex::SceneObject* rightEye,
                                                 const hex::SceneObject* leftEye, const hex::SceneObject& target) {
    const hex::Vector3 playerAt = target.transform().position();
    const hex::SceneObject* right = rightEye ? firstOnLine(engine, rightEye->transform().position(), playerAt) : nullptr;
    // A missing right eye also ends here, and the left eye is then not consulted.
    if (!right) return EyeLines::Clear;
    if (isTarget(right, target)) return EyeLines::Seen;
    const hex::SceneObject* left = leftEye ? firstOnLine(engine, leftEye->transform().position(), playerAt) : nullptr;
    return isTarget(left, target) ? EyeLines::Seen : EyeLines::Blocked;
}

bool StalkerSight::floorBehind(const hex::Engine& engine, const hex::SceneObject& player, float distance,
                               std::string_view floorTag, hex::Vector3& candidate, hex::RaycastHit& floor) {
    const hex::Transform& t = player.transform();
    // The candidate is written even when the result is false, so callers must test the result
    // first.
    candidate = t.position() - t.forward() * distance;
    if (!hex::insideWorld(candidate)) return false;
    // Down to the bottom edge of the world: the ray only has to prove a floor lies somewhere below.
    const hex::Vector3 from(candidate.x, kDropHeight, candidate.z);
    if (!hex::Physics::raycast(engine, from, hex::Vector3(0, -1, 0), kDropHeight + hex::kWorldLimit,
                               hex::kDefaultRaycastLayers, floor))
        return false;
    return floor.object && floor.object->compareTag(floorTag);
}

}  // namespace game
