#include "game/player/PlayerClampToWorld.h"

#include <algorithm>

#include "engine/core/Registration.h"

namespace game {

namespace {
// Like std::clamp, but a range turned inside out by a large buffer pins to its low end instead of
// being undefined.
float clampInto(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }
}  // namespace

void PlayerClampToWorld::update() {
    hex::Vector3 p = transform().position();
    p.x = clampInto(p.x, worldsizeMinX + edgeOfWorldBuffer, worldsizeMaxX - edgeOfWorldBuffer);
    p.z = clampInto(p.z, worldsizeMinZ + edgeOfWorldBuffer, worldsizeMaxZ - edgeOfWorldBuffer);
    transform().setPosition(p);
}

HEX_REGISTER(PlayerClampToWorld, Behaviour)

}  // namespace game
