/*
 * Collects raycast hits for touches in their Began phase, so a finger that rests or moves does not
 * tap again. When tapCamera() rejects the main camera for lacking its tag, tapHits() returns an
 * empty list.
 */
#include "game/support/TapHits.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace game {

hex::Camera* tapCamera(hex::Engine& engine) {
    hex::Camera* camera = hex::Camera::main(engine);
    return camera && camera->object().compareTag(hex::Camera::tags("MainCamera")) ? camera : nullptr;
}

std::vector<hex::RaycastHit> tapHits(hex::Engine& engine, float length, uint32_t layerMask) {
    std::vector<hex::RaycastHit> out;
    hex::Camera* camera = nullptr;
    for (const hex::Touch& touch : engine.input().touches()) {
        if (touch.phase != hex::TouchPhase::Began) continue;
        // The camera is looked up at the first new touch and reused for the others, so frames
        // without one skip the lookup.
        if (!camera && !(camera = tapCamera(engine))) return out;
        const hex::Ray ray = camera->screenPointToRay(touch.position);
        hex::RaycastHit hit;
        if (hex::Physics::raycast(engine, ray.origin, ray.direction, length, layerMask, hit)) out.push_back(hit);
    }
    return out;
}

}  // namespace game
