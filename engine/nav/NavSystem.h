#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/nav/NavBuild.h"
#include "engine/nav/NavCache.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;
void dtFreeNavMeshQuery(dtNavMeshQuery* query);  // as in DetourNavMeshQuery.h

namespace hex {

class Engine;
class NavMeshAgent;
class NavMeshObstacle;

/// Live agents and obstacles. Shared with the components by weak pointer so that whichever of
/// system and component goes first, the other is safe.
struct NavRegistry {
    std::vector<NavMeshAgent*> agents;
    std::vector<NavMeshObstacle*> obstacles;
};

/// Bakes the navigation mesh of the loaded scene from its static colliders, answers path queries and
/// moves the agents after update and routines.
class NavSystem : public EngineSystem {
public:
    explicit NavSystem(Engine& engine);
    ~NavSystem() override;

    const char* name() const override { return "NavSystem"; }
    int order() const override { return 20; }
    void afterUpdate(float dt) override;
    void sceneLoaded(int buildIndex) override;

    enum class BakeSource { None, Built, Memory, Disk };
    /// Gathers the geometry and settings of the scene and (re)builds the mesh, from the cache when it
    /// can. False, with a log line, when no walkable floor was found.
    bool bake();
    /// Same, from given geometry (bench, tools).
    bool bake(const NavGeometry& geometry, const NavBuildParams& params);
    BakeSource lastBakeSource() const { return lastSource_; }
    double lastBakeMs() const { return lastBakeMs_; }
    int polygonCount() const { return polygons_; }
    bool hasMesh() const { return mesh_ != nullptr; }
    /// Changes with every mesh swap; agents re-find their polygon when it does.
    int generation() const { return generation_; }
    const NavBuildParams& params() const { return params_; }

    /// Collects what bake() would use.
    void gatherGeometry(NavGeometry& out, NavBuildParams& params) const;

    /// Corners from the nearest mesh point to `from` to the nearest reachable point to `to`. True only
    /// when the path reaches `to`'s polygon.
    bool findPath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners);
    /// Nearest mesh point within maxDistance (per axis box, then checked as a distance).
    bool samplePosition(const Vector3& point, float maxDistance, Vector3& out);
    /// Walks the mesh surface from `from` toward `to`; true when an edge stops it (hit = where).
    bool raycast(const Vector3& from, const Vector3& to, Vector3& hit);

    NavCache& cache() { return cache_; }
    Engine& engine() const { return engine_; }
    dtNavMeshQuery* query() const { return query_.get(); }
    const dtQueryFilter& filter() const { return *filter_; }
    const std::shared_ptr<NavRegistry>& registry() const { return registry_; }

    /// Closes the polygons under every carving obstacle that is on now and opens the rest; path queries
    /// and agents do it themselves when anything changed, so callers need it only for the count.
    void refreshCarving();
    /// Polygons closed by carving obstacles now.
    int closedPolygonCount() const { return closedPolygons_; }

private:
    bool install(const std::vector<unsigned char>& data);
    uint64_t carvingSignature() const;
    void clearMesh();

    Engine& engine_;
    NavCache cache_;
    std::shared_ptr<NavRegistry> registry_;
    NavMeshPtr mesh_;
    std::unique_ptr<dtNavMeshQuery, FreeWith<dtFreeNavMeshQuery>> query_;
    std::unique_ptr<dtQueryFilter> filter_;
    NavBuildParams params_;
    uint64_t hash_ = 0;                      // of the installed mesh
    std::vector<unsigned char> lastData_;    // in-memory cache of the last bake
    uint64_t lastHash_ = 0;
    BakeSource lastSource_ = BakeSource::None;
    double lastBakeMs_ = 0;
    int polygons_ = 0;
    int generation_ = 0;
    std::vector<unsigned int> polyScratch_;
    std::vector<float> cornerScratch_;
    std::vector<NavMeshAgent*> stepping_;  // agents of this frame's pass, reused to spare an allocation
    // The polygons of the volumes' floors, with their middles, and what closed them last.
    struct VolumePolygon {
        uint64_t ref;
        Vector3 middle;
    };
    std::vector<VolumePolygon> volumePolygons_;
    uint64_t carving_ = 0;
    int closedPolygons_ = 0;
};

}  // namespace hex
