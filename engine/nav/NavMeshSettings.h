#pragma once
#include "engine/core/Component.h"
#include "engine/nav/NavBuild.h"

namespace hex {

template <class T>
class TypeBuilder;

/// Optional per-scene bake settings; a scene without one bakes with the defaults below.
class NavMeshSettings : public Component {
public:
    HEX_FIELD(float, agentRadius) = 0.3f;
    HEX_FIELD(float, agentHeight) = 1.6f;
    HEX_FIELD(float, agentClimb) = 0.4f;
    HEX_FIELD(float, agentMaxSlope) = 45.0f;
    HEX_FIELD(float, cellSize) = 0;  // 0 = half the agent radius
    HEX_FIELD(float, cellHeight) = 0.1f;
    HEX_FIELD(float, minRegionArea) = 2.0f;
    HEX_FIELD(int, tileCells) = 32;
    HEX_FIELD(int, threads) = 4;  // tiles baked at once; the mesh is the same for any count

    NavBuildParams params() const;
};

}  // namespace hex
