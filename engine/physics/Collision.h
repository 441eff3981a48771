#pragma once
#include "engine/core/Math.h"

namespace hex {

class Collider;
class SceneObject;

/// A solid contact handed to onCollisionEnter/Stay/Exit. Pointers are valid for the callback only.
struct Collision {
    Collider* collider = nullptr;      // the other side's collider
    SceneObject* object = nullptr;     // the other side's object
    Vector3 point{0};                  // deepest contact point, world space (last known one on exit)
    Vector3 normal{0, 1, 0};           // points from the other side toward this one
    Vector3 relativeVelocity{0};       // this side's velocity minus the other's
};

}  // namespace hex
