#pragma once
#include "engine/core/Component.h"
#include "engine/nav/NavBuild.h"

namespace hex {

template <class T>
class TypeBuilder;

/// Optional per-scene bake settings; a scene without one bakes with the defaults below.
class NavMeshSettings : public Component {
public:
    float agentRadius = 0.3f;
    float agentHeight = 1.6f;
    float agentClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    float cellSize = 0;  // 0 = half the agent radius
    float cellHeight = 0.1f;
    float minRegionArea = 2.0f;
    int tileCells = 32;
    int threads = 4;  // tiles baked at once; the mesh is the same for any count

    NavBuildParams params() const;
    static void reflect(TypeBuilder<NavMeshSettings>& t);
};

}  // namespace hex
