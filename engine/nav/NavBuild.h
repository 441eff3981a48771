#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/FreeWith.h"

class dtNavMesh;
// Detour's own declaration, repeated so the owning pointer below does not pull Detour into every includer.
void dtFreeNavMesh(dtNavMesh* navmesh);

namespace hex {

using NavMeshPtr = std::unique_ptr<dtNavMesh, FreeWith<dtFreeNavMesh>>;

/// What the bake needs to know about the walkers and the grid. Distances in metres, slope in degrees.
struct NavBuildParams {
    float agentRadius = 0.3f;
    float agentHeight = 1.6f;
    float agentClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    float cellSize = 0;        // horizontal voxel size; 0 = half the agent radius
    float cellHeight = 0.1f;   // vertical voxel size
    int tileCells = 32;        // tile edge in cells
    int threads = 4;           // tiles built at once (the machine may be shared; keep it small)
    float minRegionArea = 2.0f;  // m²; smaller islands (crate tops) are dropped
};

/// An upright box whose floor the bake makes into polygons of their own (a doorway a door may close):
/// its four corners go round it in the xz plane; y of the corners is not used.
struct NavVolume {
    Vector3 corners[4];
    float minY = 0, maxY = 0;
};

/// The area and flags of the baked polygons: a volume's floor is its own area, and a polygon closed by
/// a carving obstacle carries the closed flag, which path queries leave out.
inline constexpr unsigned char kNavVolumeArea = 2;
inline constexpr unsigned short kNavWalkFlag = 1;
inline constexpr unsigned short kNavClosedFlag = 2;

/// World-space triangle soup gathered from the static colliders, and the volumes to keep apart.
struct NavGeometry {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    std::vector<NavVolume> volumes;
};

/// One bake: the mesh parameters and every non-empty Detour tile, packed in one byte block (what the
/// cache stores).
struct NavBuildResult {
    std::vector<unsigned char> data;
    int polygons = 0;
    int tiles = 0;
    int droppedTriangles = 0;  // had non-finite corners
    std::string error;  // empty on success
};

/// Voxelises the geometry and builds a tiled Detour mesh (small tiles keep the polygon step cheap in
/// big open rooms). No engine state is touched, so the bench can time it against the same input.
NavBuildResult buildNavData(const NavGeometry& geometry, const NavBuildParams& params);

/// A Detour mesh from a packed bake; empty when the block does not check out.
NavMeshPtr createNavMesh(const std::vector<unsigned char>& data, int* polygons = nullptr);

/// Key of the bake cache: geometry and params.
uint64_t navBuildHash(const NavGeometry& geometry, const NavBuildParams& params);

}  // namespace hex
