#pragma once
// What this frame's new touches hit: a ray from the main camera through each touch in its first frame,
// `length` long against `layers`, in the order of the touches. Touches that move, rest or end are
// left out, and a touch whose ray meets nothing gives nothing.
#include <cstdint>
#include <vector>

namespace hex {
class Engine;
class SceneObject;
}  // namespace hex

namespace game {

std::vector<hex::SceneObject*> tappedObjects(hex::Engine& engine, float length, uint32_t layers);

}  // namespace game
