/*
 * Forwards ray and gravity calls to the engine's PhysicsWorld, looking it up on each call so
 * callers need no null check of their own.
 */
#pragma once
// Short helpers for game code:
//   RaycastHit hit;
//   if (Physics::raycast(engine(), cam.position(), cam.forward(), 3.5f, mask, hit)) ... hit.object->tag()
// Every helper returns false (no hit) when the run has no physics system.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace hex {

struct Physics {
    static PhysicsWorld* world(const Engine& e) { return e.system<PhysicsWorld>(); }
    // The direction need not be unit length, since the world divides by its length: (0, 0, 2) with
    // maxDistance 5 still reaches 5 units. Without a hit, `out` is left untouched.
    static bool raycast(const Engine& e, const Vector3& origin, const Vector3& direction, float maxDistance,
                        uint32_t layerMask, RaycastHit& out) {
        auto* w = world(e);
        return w && w->raycast(origin, direction, maxDistance, layerMask, out);
    }
    // Same ray with the result first, so distance and mask can take defaults.
    static bool raycast(const Engine& e, const Vector3& origin, const Vector3& direction, RaycastHit& out,
                        float maxDistance = 1e4f, uint32_t layerMask = kDefaultRaycastLayers) {
        return raycast(e, origin, direction, maxDistance, layerMask, out);
    }
    static bool linecast(const Engine& e, const Vector3& from, const Vector3& to, RaycastHit& out,
                         uint32_t layerMask = kDefaultRaycastLayers) {
        auto* w = world(e);
        return w && w->linecast(from, to, out, layerMask);
    }
    // Hits come back nearest first; the list is empty without a physics system.
    static std::vector<RaycastHit> raycastAll(const Engine& e, const Vector3& origin, const Vector3& direction,
                                              float maxDistance, uint32_t layerMask = kDefaultRaycastLayers) {
        auto* w = world(e);
        return w ? w->raycastAll(origin, direction, maxDistance, layerMask) : std::vector<RaycastHit>{};
    }
    // Without a physics system this reports 9.81 downward, while setGravity does nothing.
    static Vector3 gravity(const Engine& e) {
        auto* w = world(e);
        return w ? w->gravity() : Vector3(0, -9.81f, 0);
    }
    static void setGravity(const Engine& e, const Vector3& g) {
        if (auto* w = world(e)) w->setGravity(g);
    }
};

}  // namespace hex
