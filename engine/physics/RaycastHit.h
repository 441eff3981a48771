#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace hex {

class Collider;
class SceneObject;

/// Layer 2 ("Ignore Raycast") is left out unless a mask names it.
constexpr uint32_t kIgnoreRaycastLayer = 2;
constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
constexpr uint32_t kAllLayers = ~0u;

/// Result of a ray or line test. Pointers stay valid until the end of the frame at most.
struct RaycastHit {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;
};

}  // namespace hex
