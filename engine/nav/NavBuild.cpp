#include "engine/nav/NavBuild.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace hex {

namespace {

struct HeightfieldDel {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDel {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDel {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyDel {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDel {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Polygon flag every walkable polygon carries, so the default query filter accepts it.
constexpr unsigned short kWalkFlag = 1;

uint64_t fnv(uint64_t h, const void* data, size_t n) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

uint64_t navBuildHash(const NavGeometry& g, const NavBuildParams& p) {
    uint64_t h = 1469598103934665603ull;
    const uint32_t version = 2;  // bump when the pipeline below changes what it produces
    h = fnv(h, &version, sizeof version);
    const float ps[] = {p.agentRadius, p.agentHeight, p.agentClimb, p.agentMaxSlope,
                        p.cellSize,    p.cellHeight,  p.minRegionArea};
    h = fnv(h, ps, sizeof ps);
    const uint64_t counts[] = {g.vertices.size(), g.indices.size()};
    h = fnv(h, counts, sizeof counts);
    if (!g.vertices.empty()) h = fnv(h, g.vertices.data(), g.vertices.size() * sizeof(Vector3));
    if (!g.indices.empty()) h = fnv(h, g.indices.data(), g.indices.size() * sizeof(int));
    return h;
}

NavBuildResult buildNavData(const NavGeometry& g, const NavBuildParams& p) {
    NavBuildResult out;
    const int nv = static_cast<int>(g.vertices.size());
    const int nt = static_cast<int>(g.indices.size() / 3);
    if (nt == 0) {
        out.error = "no walkable geometry (no static colliders)";
        return out;
    }
    for (int i : g.indices)
        if (i < 0 || i >= nv) {
            out.error = "triangle index out of range";
            return out;
        }
    if (!(p.cellSize > 0.01f) || !(p.cellHeight > 0.01f) || !(p.agentHeight > 0) || !(p.agentRadius >= 0) ||
        !(p.agentClimb >= 0)) {
        out.error = "bad settings (cell size, cell height, agent height, radius or climb)";
        return out;
    }

    const float* verts = &g.vertices[0].x;
    rcConfig cfg{};
    cfg.cs = p.cellSize;
    cfg.ch = p.cellHeight;
    cfg.walkableSlopeAngle = p.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(p.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(p.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(p.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = static_cast<int>(p.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(20.0f / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch * 1;
    rcCalcBounds(verts, nv, cfg.bmin, cfg.bmax);
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(cfg.bmin[i]) || !std::isfinite(cfg.bmax[i])) {
            out.error = "geometry has non-finite coordinates";
            return out;
        }
    // Half a cell down, so a floor at a round height lands mid-cell and its span top is the cell above
    // without float luck; the output is shifted back below.
    cfg.bmin[1] -= 0.5f * cfg.ch;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    if (cfg.width <= 0 || cfg.height <= 0 || static_cast<long long>(cfg.width) * cfg.height > 64ll * 1024 * 1024) {
        out.error = "geometry bounds too large for the cell size";
        return out;
    }

    rcContext ctx(false);
    std::unique_ptr<rcHeightfield, HeightfieldDel> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        out.error = "cannot allocate the heightfield";
        return out;
    }
    // Walkable by slope whichever way the triangle is wound: colliders do not agree on a winding, and a
    // box's bottom face never ends up on top of a span anyway.
    std::vector<unsigned char> areas(nt, 0);
    const float minUp = std::cos(cfg.walkableSlopeAngle * 3.14159265f / 180.0f);
    for (int t = 0; t < nt; ++t) {
        const Vector3& a = g.vertices[g.indices[t * 3]];
        const Vector3 n = glm::cross(g.vertices[g.indices[t * 3 + 1]] - a, g.vertices[g.indices[t * 3 + 2]] - a);
        const float len = glm::length(n);
        if (len > 1e-12f && std::abs(n.y) / len > minUp) areas[t] = RC_WALKABLE_AREA;
    }
    if (!rcRasterizeTriangles(&ctx, verts, nv, g.indices.data(), areas.data(), nt, *solid, cfg.walkableClimb)) {
        out.error = "rasterising failed";
        return out;
    }
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDel> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        out.error = "compacting the heightfield failed";
        return out;
    }
    solid.reset();
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        out.error = "building regions failed";
        return out;
    }
    std::unique_ptr<rcContourSet, ContourDel> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
        out.error = "building contours failed";
        return out;
    }
    std::unique_ptr<rcPolyMesh, PolyDel> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
        out.error = "building polygons failed";
        return out;
    }
    std::unique_ptr<rcPolyMeshDetail, DetailDel> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        out.error = "building height detail failed";
        return out;
    }
    if (pmesh->npolys == 0) {
        out.error = "no walkable floor found";
        return out;
    }
    if (pmesh->nverts >= 0xffff) {
        out.error = "mesh has too many vertices for one tile";
        return out;
    }
    // Height detail comes out one cell above the span tops (and the polygons do not), plus the half
    // cell from above: put both on the surface.
    for (int i = 0; i < dmesh->nverts; ++i) dmesh->verts[i * 3 + 1] -= 1.5f * cfg.ch;
    for (int i = 0; i < pmesh->npolys; ++i)
        if (pmesh->areas[i] == RC_WALKABLE_AREA) pmesh->flags[i] = kWalkFlag;

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    params.walkableHeight = p.agentHeight;
    params.walkableRadius = p.agentRadius;
    params.walkableClimb = p.agentClimb;
    std::memcpy(params.bmin, pmesh->bmin, sizeof params.bmin);
    std::memcpy(params.bmax, pmesh->bmax, sizeof params.bmax);
    params.bmin[1] -= 0.5f * cfg.ch;
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        out.error = "creating the Detour tile failed";
        return out;
    }
    out.data.assign(data, data + size);
    dtFree(data);
    out.polygons = pmesh->npolys;
    return out;
}

}  // namespace hex
