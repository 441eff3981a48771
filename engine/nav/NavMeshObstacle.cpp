/*
 * Keeps the obstacle listed in the navigation registry while it is enabled and works out its box
 * in world space. The registry is held weakly, so either side may be destroyed first.
 */
#include "engine/nav/NavMeshObstacle.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/nav/NavSystem.h"

namespace hex {

// Repeats the removal for an obstacle destroyed while still listed; after an earlier disable it
// does nothing, as the weak pointer is already empty.
NavMeshObstacle::~NavMeshObstacle() { onDisable(); }

NavVolume NavMeshObstacle::worldVolume() const {
    const Transform& t = transform();
    const Vector3 half = size * 0.5f;
    NavVolume v;
    v.minY = 1e30f;
    v.maxY = -1e30f;
    // Corners of the box's horizontal section, round it; the lowest and highest of all eight corners.
    const float sx[4] = {-1, 1, 1, -1}, sz[4] = {-1, -1, 1, 1};
    for (int k = 0; k < 4; ++k) {
        for (float sy : {-1.0f, 1.0f}) {
            const Vector3 p = t.transformPoint(center + Vector3(sx[k] * half.x, sy * half.y, sz[k] * half.z));
            v.minY = std::min(v.minY, p.y);
            v.maxY = std::max(v.maxY, p.y);
            // Only the bottom face gives corners: size (2, 2, 4) at the origin, unrotated, yields
            // (-1, -1, -2), (1, -1, -2), (1, -1, 2), (-1, -1, 2).
            if (sy < 0) v.corners[k] = p;
        }
    }
    return v;
}

void NavMeshObstacle::onEnable() {
    auto* nav = engine().system<NavSystem>();
    if (!nav) return;
    registry_ = nav->registry();
    auto& list = nav->registry()->obstacles;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void NavMeshObstacle::onDisable() {
    if (auto reg = registry_.lock()) std::erase(reg->obstacles, this);
    registry_.reset();
}

HEX_REGISTER(NavMeshObstacle, Component)

}  // namespace hex
