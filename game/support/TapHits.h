#pragma once
// The tap rule of the house's tap handlers: for every touch that begins this frame, a ray from the main
// camera through the touch, and the first collider it meets within the handler's reach.
#include <cstdint>
#include <vector>

#include "engine/physics/RaycastHit.h"

namespace hex {
class Engine;
}

namespace game {

/// The first hit of each touch begun this frame, in the touches' order; touches that hit nothing are
/// left out, and there are none without a main camera.
std::vector<hex::RaycastHit> tapHits(hex::Engine& engine, float length, uint32_t layerMask);

}  // namespace game
