/*
 * Casts a ray for each touch that begins this frame and returns the objects hit, as pointers the
 * caller does not own. Two touches on one object list it twice.
 */
#include "game/support/TapRay.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace game {

std::vector<hex::SceneObject*> tappedObjects(hex::Engine& engine, float length, uint32_t layers) {
    std::vector<hex::SceneObject*> out;
    hex::Camera* camera = hex::Camera::main(engine);
    if (!camera) return out;
    for (const hex::Touch& touch : engine.input().touches()) {
        if (touch.phase != hex::TouchPhase::Began) continue;
        const hex::Ray ray = camera->screenPointToRay(touch.position);
        hex::RaycastHit hit;
        // A hit that names no object is dropped, so the pointers in the result are never null.
        if (hex::Physics::raycast(engine, ray.origin, ray.direction, length, layers, hit) && hit.object)
            out.push_back(hit.object);
    }
    return out;
}

}  // namespace game
