#pragma once
// The tap rule of the house's tap handlers: for every touch that begins this frame, a ray from the main
// camera through the touch, and the first collider it meets within the handler's reach.
#include <cstdint>
#include <vector>

#include "engine/physics/RaycastHit.h"

namespace hex {
class Camera;
class Engine;
}

namespace game {

/// The player's eyes: the main camera when it is the one tagged "MainCamera". Another camera that draws
/// the scene for a while (the intro's flight) takes no taps, so nothing is opened from where it flies.
hex::Camera* tapCamera(hex::Engine& engine);

/// The first hit of each touch begun this frame, in the touches' order; touches that hit nothing are
/// left out, and there are none without tapCamera().
std::vector<hex::RaycastHit> tapHits(hex::Engine& engine, float length, uint32_t layerMask);

}  // namespace game
