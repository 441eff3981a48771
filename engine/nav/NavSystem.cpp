/*
 * Turns the scene's static colliders into a Detour mesh, answers path, point and ray queries on it
 * and steps the agents. A bake hashes geometry and parameters, then tries the installed mesh, the
 * last bytes kept in memory, the disk cache and finally a fresh build. Carving changes polygon
 * flags only, and the queries bring those up to date before they search. Swapping or dropping the
 * mesh, or changing its flags, raises generation_, which tells agents that what they hold may be
 * stale. Queries share the scratch buffers, so they must not overlap.
 */
#include "engine/nav/NavSystem.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/physics/Collider.h"

namespace hex {

namespace {
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 256;
constexpr float kSnapExtents[3] = {2.0f, 4.0f, 2.0f};
}  // namespace

NavSystem::NavSystem(Engine& engine)
    : engine_(engine), registry_(std::make_shared<NavRegistry>()), filter_(std::make_unique<dtQueryFilter>()) {
    polyScratch_.resize(kMaxPathPolys);
    cornerScratch_.resize(kMaxCorners * 3);
    // Closed polygons are invisible to every query made with this filter, which is how carving
    // blocks routes without touching the mesh's shape.
    filter_->setExcludeFlags(kNavClosedFlag);
}

// Defined here because the header only forward-declares dtQueryFilter, and deleting it needs the
// full type.
NavSystem::~NavSystem() = default;

void NavSystem::sceneLoaded(int) { bake(); }

void NavSystem::afterUpdate(float dt) {
    // Comes before the agents move, so that they start the pass on the current flags.
    refreshCarving();
    // Agents never run game code while stepping, but a copy keeps the loop honest if that changes.
    stepping_.assign(registry_->agents.begin(), registry_->agents.end());
    for (NavMeshAgent* a : stepping_) a->step(*this, dt);
}

void NavSystem::gatherGeometry(NavGeometry& out, NavBuildParams& params) const {
    out.vertices.clear();
    out.indices.clear();
    params = NavBuildParams{};
    bool haveSettings = false;
    for (SceneObject* o : engine_.scenes().allObjects()) {
        // An inactive object gives nothing to the bake, not even its carving obstacles.
        if (!o->activeInHierarchy() || o->destroyPending()) continue;
        // The first enabled settings component found wins; later ones are ignored.
        if (!haveSettings)
            if (auto* s = o->getComponent<NavMeshSettings>(); s && s->enabled()) {
                params = s->params();
                haveSettings = true;
            }
        for (Collider* c : o->getComponents<Collider>())
            if (c->enabled() && !c->isTrigger && c->navigationStatic) c->appendWorldTriangles(out.vertices, out.indices);
        // Enabled or not: a door that stands open when the scene loads may still close later.
        for (NavMeshObstacle* ob : o->getComponents<NavMeshObstacle>()) {
            if (!ob->carving) continue;
            const NavVolume v = ob->worldVolume();
            // A single infinite or NaN coordinate drops the whole volume.
            bool finite = std::isfinite(v.minY) && std::isfinite(v.maxY);
            for (const Vector3& c : v.corners) finite = finite && std::isfinite(c.x) && std::isfinite(c.z);
            if (finite) out.volumes.push_back(v);
        }
    }
}

bool NavSystem::bake() {
    NavGeometry g;
    NavBuildParams p;
    gatherGeometry(g, p);
    return bake(g, p);
}

bool NavSystem::bake(const NavGeometry& geometry, const NavBuildParams& params) {
    const auto t0 = std::chrono::steady_clock::now();
    // Each exit goes through here, so source and time always describe the latest call. The time
    // leaves out the gathering done by the other overload.
    auto finish = [&](BakeSource src, bool ok) {
        lastSource_ = src;
        lastBakeMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        return ok;
    };
    const std::string where = "NavSystem: scene '" + engine_.scenes().current().name() + "'";
    if (geometry.indices.empty()) {
        clearMesh();
        // Only worth a line where something wanted to walk (the menu has no floor and no agents).
        if (!registry_->agents.empty())
            engine_.log().warn(where + " has no static walkable geometry; no navigation mesh");
        return finish(BakeSource::None, false);
    }
    const uint64_t h = navBuildHash(geometry, params);
    // Same input as the installed mesh: nothing is swapped and generation_ stays, so agents keep
    // their paths.
    if (mesh_ && h == hash_) return finish(BakeSource::Memory, true);
    // Reached with a match after clearMesh, which keeps these bytes: going from a level to an
    // empty menu and back to the same level needs neither disk nor build.
    if (h == lastHash_ && !lastData_.empty() && install(lastData_)) {
        hash_ = h;
        params_ = params;
        return finish(BakeSource::Memory, true);
    }

    std::vector<unsigned char> data;
    switch (cache_.read(h, data)) {
        case NavCache::ReadResult::Hit:
            if (install(data)) {
                hash_ = lastHash_ = h;
                params_ = params;
                lastData_ = std::move(data);
                return finish(BakeSource::Disk, true);
            }
            // Bytes that were read but that Detour would not take are handled like a damaged file.
            [[fallthrough]];
        case NavCache::ReadResult::Damaged:
            engine_.log().warn("NavSystem: ignoring damaged navigation cache file " + cache_.pathFor(h) +
                               "; baking anew");
            break;
        case NavCache::ReadResult::Missing: break;
    }

    NavBuildResult built = buildNavData(geometry, params);
    if (built.droppedTriangles > 0)
        engine_.log().warn(where + ": " + std::to_string(built.droppedTriangles) +
                           " collider triangles with non-finite corners left out of the navigation mesh");
    // The old mesh must go even though it still works, since it belongs to other geometry.
    if (!built.error.empty() || !install(built.data)) {
        clearMesh();
        engine_.log().warn(where + ": navigation bake failed: " +
                           (built.error.empty() ? std::string("Detour rejected the mesh") : built.error) +
                           "; agents will stay put");
        return finish(BakeSource::None, false);
    }
    hash_ = lastHash_ = h;
    params_ = params;
    std::string error;
    // A failed write costs only a rebuild another time; the mesh is already in use. The write has
    // to come before the move below empties built.data.
    if (!cache_.write(h, built.data, error)) engine_.log().warn("NavSystem: navigation cache not written: " + error);
    lastData_ = std::move(built.data);
    return finish(BakeSource::Built, true);
}

// Builds mesh and query in locals first, so a failure returns with the previous pair and
// generation_ untouched.
bool NavSystem::install(const std::vector<unsigned char>& data) {
    int polys = 0;
    NavMeshPtr mesh = createNavMesh(data, &polys);
    if (!mesh) return false;
    decltype(query_) q(dtAllocNavMeshQuery());
    if (!q || dtStatusFailed(q->init(mesh.get(), 4096))) return false;
    polygons_ = polys;
    // The query is replaced before the mesh because the old query points into the old mesh.
    query_ = std::move(q);
    mesh_ = std::move(mesh);
    ++generation_;
    volumePolygons_.clear();
    const dtNavMesh& m = *mesh_;
    for (int i = 0; i < m.getMaxTiles(); ++i) {
        const dtMeshTile* tile = m.getTile(i);
        if (!tile || !tile->header) continue;
        // A polygon's reference is its tile's base with the polygon index in the low bits, so
        // index 5 is base | 5.
        const dtPolyRef base = m.getPolyRefBase(tile);
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            if (poly.getArea() != kNavVolumeArea || poly.getType() != DT_POLYTYPE_GROUND) continue;
            Vector3 mid(0);
            for (int k = 0; k < poly.vertCount; ++k) {
                const float* v = &tile->verts[poly.verts[k] * 3];
                mid += Vector3(v[0], v[1], v[2]);
            }
            volumePolygons_.push_back({base | static_cast<dtPolyRef>(p), mid / float(poly.vertCount)});
        }
    }
    // The signature starts from a non-zero basis, so resetting to 0 makes the refresh below set
    // the flags of the new mesh even when no obstacle is on. With volume polygons present this
    // raises generation_ a second time.
    carving_ = 0;
    closedPolygons_ = 0;
    refreshCarving();
    return true;
}

// Hashes the address and world box of each active carving obstacle, so switching, moving or
// resizing one changes the result. List order counts too; a reordering merely costs one extra
// refresh.
uint64_t NavSystem::carvingSignature() const {
    uint64_t h = kFnvBasis;
    for (const NavMeshObstacle* ob : registry_->obstacles) {
        if (!ob->carving || !ob->isActiveAndEnabled()) continue;
        const NavVolume v = ob->worldVolume();
        h = fnv1a(h, &ob, sizeof ob);
        h = fnv1a(h, &v, sizeof v);
    }
    return h;
}

void NavSystem::refreshCarving() {
    if (!mesh_ || volumePolygons_.empty()) return;
    const uint64_t now = carvingSignature();
    if (now == carving_) return;
    carving_ = now;
    // Each obstacle's box, turned into its own frame, decides for the polygons whose middle it holds.
    struct Box {
        Vector3 centre, half;
        Quaternion inverse;
    };
    std::vector<Box> boxes;
    for (const NavMeshObstacle* ob : registry_->obstacles) {
        if (!ob->carving || !ob->isActiveAndEnabled()) continue;
        const Transform& t = ob->transform();
        // The scale goes into the half extents, made positive for mirrored objects, so the frame
        // below needs only the inverse rotation.
        boxes.push_back({t.transformPoint(ob->center), glm::abs(ob->size * t.lossyScale()) * 0.5f, t.rotation().inverse()});
    }
    int closed = 0;
    for (const VolumePolygon& vp : volumePolygons_) {
        bool shut = false;
        for (const Box& b : boxes) {
            // In the box's frame the test is a plain range check. With half.y = 1, a middle at
            // local.y = -1.4 is still inside, while -1.6 is not.
            const Vector3 local = b.inverse * (vp.middle - b.centre);
            // The floor lies at the box's foot; a little room below it for the mesh's height error.
            if (std::abs(local.x) <= b.half.x && std::abs(local.z) <= b.half.z && local.y >= -b.half.y - 0.5f &&
                local.y <= b.half.y) {
                shut = true;
                break;
            }
        }
        // Flags are written for open polygons as well, which reopens those an obstacle has left.
        mesh_->setPolyFlags(vp.ref, shut ? static_cast<unsigned short>(kNavWalkFlag | kNavClosedFlag) : kNavWalkFlag);
        closed += shut;
    }
    closedPolygons_ = closed;
    // Agents plan again on the changed mesh, as after a new bake.
    ++generation_;
}

void NavSystem::clearMesh() {
    if (!mesh_) return;
    // The query goes first, as it refers to the mesh.
    query_.reset();
    mesh_.reset();
    hash_ = 0;
    polygons_ = 0;
    ++generation_;
}

// False does not mean empty: a partial route still fills corners up to the closest reachable
// point. They stay empty when there is no mesh, when either end has no polygon within the snap
// box, or when the search fails.
bool NavSystem::findPath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) {
    corners.clear();
    refreshCarving();
    if (!query_) return false;
    dtPolyRef startRef = 0, endRef = 0;
    float startPt[3], endPt[3];
    query_->findNearestPoly(&from.x, kSnapExtents, filter_.get(), &startRef, startPt);
    query_->findNearestPoly(&to.x, kSnapExtents, filter_.get(), &endRef, endPt);
    if (!startRef || !endRef) return false;
    int n = 0;
    const dtStatus st =
        query_->findPath(startRef, endRef, startPt, endPt, filter_.get(), polyScratch_.data(), &n, kMaxPathPolys);
    if (dtStatusFailed(st) || n == 0) return false;
    // The second test also catches a route cut off at kMaxPathPolys, whose last polygon is not the
    // goal.
    const bool complete = !dtStatusDetail(st, DT_PARTIAL_RESULT) && polyScratch_[n - 1] == endRef;
    // Pulls the end back onto the last polygon reached; otherwise the straight path would aim at a
    // point outside the corridor.
    if (!complete) query_->closestPointOnPoly(polyScratch_[n - 1], endPt, endPt, nullptr);
    int nc = 0;
    query_->findStraightPath(startPt, endPt, polyScratch_.data(), n, cornerScratch_.data(), nullptr, nullptr, &nc,
                             kMaxCorners);
    corners.resize(static_cast<size_t>(nc));
    // Relies on Vector3 being three packed floats, the layout in which Detour writes its corners.
    std::memcpy(corners.data(), cornerScratch_.data(), sizeof(float) * 3 * static_cast<size_t>(nc));
    return complete;
}

bool NavSystem::samplePosition(const Vector3& point, float maxDistance, Vector3& out) {
    refreshCarving();
    // Written as a negation so that NaN is refused too.
    if (!query_ || !(maxDistance > 0)) return false;
    const float ext[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float pt[3];
    query_->findNearestPoly(&point.x, ext, filter_.get(), &ref, pt);
    if (!ref) return false;
    const Vector3 p(pt[0], pt[1], pt[2]);
    // The search box reaches past the radius at its corners: with maxDistance 1, a point off by
    // (0.8, 0, 0.8) fits the box but lies about 1.13 away.
    if (glm::length(p - point) > maxDistance) return false;
    out = p;
    return true;
}

bool NavSystem::raycast(const Vector3& from, const Vector3& to, Vector3& hit) {
    // Without a mesh, or with no polygon near the start, the ray counts as blocked at its origin.
    hit = from;
    refreshCarving();
    if (!query_) return true;
    dtPolyRef ref = 0;
    float start[3];
    query_->findNearestPoly(&from.x, kSnapExtents, filter_.get(), &ref, start);
    if (!ref) return true;
    float t = 0, normal[3];
    int n = 0;
    query_->raycast(ref, start, &to.x, filter_.get(), &t, normal, polyScratch_.data(), &n, kMaxPathPolys);
    const Vector3 s(start[0], start[1], start[2]);
    // Detour reports FLT_MAX when the walk reaches the end without meeting an edge. Otherwise t is
    // a fraction of the way: from x = 0 to x = 10, t = 0.4 gives x = 4.
    if (t == FLT_MAX) {
        hit = to;
        return false;
    }
    hit = s + (to - s) * t;
    return true;
}

HEX_REGISTER_SYSTEM(NavSystem)

}  // namespace hex
