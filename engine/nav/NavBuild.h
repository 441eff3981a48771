#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace hex {

/// What the bake needs to know about the walkers and the grid. Distances in metres, slope in degrees.
struct NavBuildParams {
    float agentRadius = 0.3f;
    float agentHeight = 1.6f;
    float agentClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    float cellSize = 0.15f;    // horizontal voxel size
    float cellHeight = 0.1f;   // vertical voxel size
    float minRegionArea = 2.0f;  // m²; smaller islands (crate tops) are dropped
};

/// World-space triangle soup gathered from the static colliders.
struct NavGeometry {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
};

/// Detour tile data of one bake (owned bytes; handed to dtNavMesh which copies it).
struct NavBuildResult {
    std::vector<unsigned char> data;
    int polygons = 0;
    std::string error;  // empty on success
};

/// Voxelises the geometry and builds a single-tile Detour mesh. No engine state is touched, so the
/// bench can time it against the same input.
NavBuildResult buildNavData(const NavGeometry& geometry, const NavBuildParams& params);

/// Key of the bake cache: geometry and params.
uint64_t navBuildHash(const NavGeometry& geometry, const NavBuildParams& params);

}  // namespace hex
