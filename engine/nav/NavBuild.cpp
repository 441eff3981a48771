/*
 * Turns triangles into a packed Detour navigation mesh, and turns such a pack back into a live
 * dtNavMesh. buildNavData checks the input, lays a grid of square tiles over it and lets a few
 * threads run buildTile, which takes one tile through Recast from voxels to polygons. The finished
 * tiles are joined in grid order behind a magic, the mesh parameters and a count. createNavMesh
 * reads that same layout, so the two must change together.
 */
#include "engine/nav/NavBuild.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <atomic>
#include <memory>
#include <thread>

#include "engine/nav/NavCache.h"

namespace hex {

namespace {

constexpr char kBlobMagic[8] = {'H', 'X', 'T', 'I', 'L', 'E', 'S', '1'};

// Appends the raw bytes of v, so T must be trivially copyable and the block carries this machine's
// byte order and struct layout. take has to read the same types in the same order.
template <class T>
void put(std::vector<unsigned char>& out, const T& v) {
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    out.insert(out.end(), p, p + sizeof(T));
}

// Copies out the next T and moves `at` past it; on false neither has changed.
template <class T>
bool take(const std::vector<unsigned char>& in, size_t& at, T& v) {
    // If `at` lay past the end, the subtraction would wrap to a huge value and pass the first
    // test; the second one refuses it.
    if (in.size() - at < sizeof(T) || at > in.size()) return false;
    std::memcpy(&v, in.data() + at, sizeof(T));
    at += sizeof(T);
    return true;
}

// Smallest power of two not below v: 20 gives 32, 32 stays 32, 0 gives 1. v must not exceed 2^31;
// buildNavData passes at most 16384.
unsigned int nextPow2(unsigned int v) {
    unsigned int p = 1;
    while (p < v) p <<= 1;
    return p;
}

// Position of the highest set bit, which is the exact logarithm of a power of two: 32 gives 5.
// Both 0 and 1 give 0.
unsigned int ilog2(unsigned int v) {
    unsigned int r = 0;
    while (v >>= 1) ++r;
    return r;
}

// Footprint of a triangle in the xz plane, worked out once in buildNavData so that a tile can pass
// over far triangles cheaply.
struct Tri {
    float minX, maxX, minZ, maxZ;
};

// One tile of the grid: its own heightfield with a border wide enough that erosion and regions at
// its edges agree with the neighbours. Returns the Detour tile bytes (empty when nothing walkable).
bool buildTile(const rcConfig& base, int tx, int tz, const NavGeometry& g, const std::vector<Tri>& bounds,
               const std::vector<unsigned char>& walkable, const NavBuildParams& p, std::vector<unsigned char>& out,
               int& polygons, std::string& error) {
    // The copy is narrowed to this tile in x and z, while y keeps the range of the whole grid so
    // that heights agree between tiles. With 32 cells of 0.15 m a tile is 4.8 m wide, and a border
    // of 5 cells adds 0.75 m on each side.
    rcConfig cfg = base;
    const float tileW = cfg.tileSize * cfg.cs;
    cfg.bmin[0] = base.bmin[0] + tx * tileW;
    cfg.bmin[2] = base.bmin[2] + tz * tileW;
    cfg.bmax[0] = cfg.bmin[0] + tileW;
    cfg.bmax[2] = cfg.bmin[2] + tileW;
    cfg.bmin[0] -= cfg.borderSize * cfg.cs;
    cfg.bmin[2] -= cfg.borderSize * cfg.cs;
    cfg.bmax[0] += cfg.borderSize * cfg.cs;
    cfg.bmax[2] += cfg.borderSize * cfg.cs;

    // tris gets three indices per kept triangle and areas one entry, in the same order. A triangle
    // that crosses a tile edge, or reaches only the border, goes into several tiles.
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    for (size_t t = 0; t < bounds.size(); ++t) {
        const Tri& b = bounds[t];
        if (b.maxX < cfg.bmin[0] || b.minX > cfg.bmax[0] || b.maxZ < cfg.bmin[2] || b.minZ > cfg.bmax[2]) continue;
        tris.insert(tris.end(), g.indices.begin() + t * 3, g.indices.begin() + t * 3 + 3);
        areas.push_back(walkable[t]);
    }
    // True with `out` left empty means an empty tile, not a failure; buildNavData skips it when
    // packing. The early returns further down follow the same rule.
    if (tris.empty()) return true;

    // Logging and timers are off, and the context belongs to this call, so tiles built on other
    // threads share nothing through it.
    rcContext ctx(false);
    std::unique_ptr<rcHeightfield, FreeWith<rcFreeHeightField>> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "cannot allocate the heightfield";
        return false;
    }
    const int nt = static_cast<int>(areas.size());
    // Recast reads the vertices as packed floats, so Vector3 must be three floats without padding.
    // Steep triangles go in as well, with area 0: nobody walks on them, but they still block.
    if (!rcRasterizeTriangles(&ctx, &g.vertices[0].x, static_cast<int>(g.vertices.size()), tris.data(), areas.data(),
                              nt, *solid, cfg.walkableClimb)) {
        error = "rasterising failed";
        return false;
    }
    // The first filter can make a span walkable, such as a kerb within climbing reach; the next
    // two only take walkable spans away. Run after them, it could undo their work.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, FreeWith<rcFreeCompactHeightfield>> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        error = "compacting the heightfield failed";
        return false;
    }
    // Freed early to lower the memory peak while several tiles are being built at once.
    solid.reset();
    if (chf->spanCount == 0) return true;
    // Pulls the floor back from walls and drops by the agent's radius, so that paths can treat the
    // agent as a point.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) {
        error = "eroding the walkable area failed";
        return false;
    }
    // Each volume's floor becomes its own area, so its polygons end at its sides and a door can close
    // just the doorway.
    bool marked = false;
    // The tile without its border. Volumes are measured against this, since the border belongs to
    // the neighbours.
    const float coreX0 = base.bmin[0] + tx * tileW, coreZ0 = base.bmin[2] + tz * tileW;
    for (const NavVolume& v : g.volumes) {
        float verts[12];
        float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
        for (int k = 0; k < 4; ++k) {
            verts[k * 3] = v.corners[k].x;
            verts[k * 3 + 1] = v.minY;
            verts[k * 3 + 2] = v.corners[k].z;
            lo[0] = std::min(lo[0], v.corners[k].x), hi[0] = std::max(hi[0], v.corners[k].x);
            lo[1] = std::min(lo[1], v.corners[k].z), hi[1] = std::max(hi[1], v.corners[k].z);
        }
        // A volume reaching only a sliver into this tile is left to its neighbour: a strip under two
        // cells wide at the tile's edge makes no polygon, and the neighbour's would then meet nothing.
        bool here = true;
        // With 0.15 m cells the limit is 0.3 m. A volume from x 4.6 to 5.4 covers 0.2 m of the
        // tile 0 to 4.8 and is skipped there; the next tile holds 0.6 m of it and marks it.
        const float core[2][2] = {{coreX0, coreX0 + tileW}, {coreZ0, coreZ0 + tileW}};
        for (int a = 0; a < 2; ++a) {
            const float overlap = std::min(core[a][1], hi[a]) - std::max(core[a][0], lo[a]);
            // A volume that stays inside the tile on this axis does not spill, so it is marked
            // however thin it is.
            const bool spills = lo[a] < core[a][0] || hi[a] > core[a][1];
            if (overlap <= 0 || (spills && overlap < 2 * cfg.cs)) here = false;
        }
        if (!here) continue;
        // Spans that erosion made unwalkable stay so, because marking passes over null areas.
        rcMarkConvexPolyArea(&ctx, verts, 4, v.minY, v.maxY, kNavVolumeArea, *chf);
        marked = true;
    }
    // The watershed seeds a region only where the floor is a few cells from any edge, and a doorway's
    // floor is two cells across: marked apart from the rooms it would get no polygons at all. A tile
    // with a volume is cut into layers instead, which give every span its region.
    const bool regions = marked ? rcBuildRegionsMonotone(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)
                                : rcBuildDistanceField(&ctx, *chf) &&
                                      rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
    if (!regions) {
        error = "building regions failed";
        return false;
    }
    std::unique_ptr<rcContourSet, FreeWith<rcFreeContourSet>> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
        error = "building contours failed";
        return false;
    }
    if (cset->nconts == 0) return true;
    std::unique_ptr<rcPolyMesh, FreeWith<rcFreePolyMesh>> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
        error = "building polygons failed";
        return false;
    }
    if (pmesh->npolys == 0) return true;
    std::unique_ptr<rcPolyMeshDetail, FreeWith<rcFreePolyMeshDetail>> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        error = "building height detail failed";
        return false;
    }
    // Detour refuses a tile with this many vertices; testing first gives a clearer message than a
    // failed tile creation.
    if (pmesh->nverts >= 0xffff) {
        error = "a tile has too many vertices";
        return false;
    }
    // Height detail comes out one cell above the span tops (the polygons do not), plus the half cell of
    // the grid shift in buildNavData: put both on the surface.
    for (int i = 0; i < dmesh->nverts; ++i) dmesh->verts[i * 3 + 1] -= 1.5f * cfg.ch;
    // A polygon without flags passes no standard dtQueryFilter, so both kinds of floor need the
    // walk flag.
    for (int i = 0; i < pmesh->npolys; ++i)
        if (pmesh->areas[i] == RC_WALKABLE_AREA || pmesh->areas[i] == kNavVolumeArea) pmesh->flags[i] = kNavWalkFlag;

    // params only points into pmesh and dmesh, so both must live until dtCreateNavMeshData has
    // copied them.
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
    params.tileX = tx;
    // Detour names the second grid axis y; here it is z.
    params.tileY = tz;
    params.tileLayer = 0;
    std::memcpy(params.bmin, pmesh->bmin, sizeof params.bmin);
    std::memcpy(params.bmax, pmesh->bmax, sizeof params.bmax);
    // With 0.1 m cells, a floor at y 0 that is also the lowest point starts the grid at -0.05, so
    // its span top is cell 1, at 0.05. Lowering the tile by another 0.05 puts that cell back at 0.
    params.bmin[1] -= 0.5f * cfg.ch;
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "creating a Detour tile failed";
        return false;
    }
    // The block comes from Detour's allocator, so it is copied and then handed back through
    // dtFree.
    out.assign(data, data + size);
    dtFree(data);
    polygons = pmesh->npolys;
    return true;
}

}  // namespace

// Chains the version, settings, counts and raw data into one hash. The counts fix where vertex
// bytes end and index bytes begin. threads is left out because it does not change the bake. Floats
// are hashed by their bits, so 0 and -0 give different keys.
uint64_t navBuildHash(const NavGeometry& g, const NavBuildParams& p) {
    uint64_t h = kFnvBasis;
    const uint32_t version = 7;  // bump when the pipeline below changes what it produces
    h = fnv1a(h, &version, sizeof version);
    const float ps[] = {p.agentRadius, p.agentHeight, p.agentClimb, p.agentMaxSlope,
                        p.cellSize,    p.cellHeight,  p.minRegionArea, static_cast<float>(p.tileCells)};
    h = fnv1a(h, ps, sizeof ps);
    const uint64_t counts[] = {g.vertices.size(), g.indices.size()};
    h = fnv1a(h, counts, sizeof counts);
    if (!g.vertices.empty()) h = fnv1a(h, g.vertices.data(), g.vertices.size() * sizeof(Vector3));
    if (!g.indices.empty()) h = fnv1a(h, g.indices.data(), g.indices.size() * sizeof(int));
    for (const NavVolume& v : g.volumes) {
        h = fnv1a(h, v.corners, sizeof v.corners);
        h = fnv1a(h, &v.minY, sizeof v.minY);
        h = fnv1a(h, &v.maxY, sizeof v.maxY);
    }
    return h;
}

// data is filled only after the last check, so it is empty whenever error is set; polygons may by
// then hold a partial sum.
NavBuildResult buildNavData(const NavGeometry& input, const NavBuildParams& p) {
    NavBuildResult out;
    const int nv = static_cast<int>(input.vertices.size());
    // The code below indexes vertices without checking, so a single bad index ends the bake here.
    for (int i : input.indices)
        if (i < 0 || i >= nv) {
            out.error = "triangle index out of range";
            return out;
        }
    // A collider with a broken transform must not take the whole house with it: drop its triangles.
    auto finite = [](const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    NavGeometry cleaned;
    const NavGeometry* geo = &input;
    if (!std::all_of(input.vertices.begin(), input.vertices.end(), finite)) {
        // The vertices are kept whole, broken ones included, so that the surviving indices still
        // fit. The bounds below look only at indexed vertices and so miss the broken ones.
        cleaned.vertices = input.vertices;
        cleaned.volumes = input.volumes;
        for (size_t t = 0; t + 2 < input.indices.size(); t += 3) {
            const int* tri = &input.indices[t];
            if (finite(input.vertices[tri[0]]) && finite(input.vertices[tri[1]]) && finite(input.vertices[tri[2]]))
                cleaned.indices.insert(cleaned.indices.end(), tri, tri + 3);
            else
                ++out.droppedTriangles;
        }
        geo = &cleaned;
    }
    const NavGeometry& g = *geo;
    const int nt = static_cast<int>(g.indices.size() / 3);
    if (nt == 0) {
        out.error = "no walkable geometry (no static colliders)";
        return out;
    }
    const float cs = p.cellSize > 0 ? p.cellSize : p.agentRadius / 2;
    // The comparisons are negated so that NaN, which compares false, is refused too.
    if (!(cs >= 0.02f) || !(p.cellHeight >= 0.01f) || !(p.agentHeight > 0) || !(p.agentRadius >= 0) ||
        !(p.agentClimb >= 0) || p.tileCells < 8) {
        out.error = "bad settings (cell size, cell height, tile size, agent height, radius or climb)";
        return out;
    }

    rcConfig cfg{};
    cfg.cs = cs;
    cfg.ch = p.cellHeight;
    cfg.walkableSlopeAngle = p.agentMaxSlope;
    // Rounded to the cautious side: height and radius up, climb down. The defaults, with cells of
    // 0.15 by 0.1 m, give 16, 4 and 2 cells.
    cfg.walkableHeight = static_cast<int>(std::ceil(p.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(p.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(p.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region sizes are counted in cells: at 0.15 m, 2 m² becomes 88 cells and 20 m² becomes 888.
    cfg.minRegionArea = static_cast<int>(p.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(20.0f / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch * 1;
    cfg.tileSize = p.tileCells;
    // Erosion eats in from the heightfield's rim by walkableRadius cells, so the border must be
    // wider than that. A radius of 2 gives 5, and a 32-cell tile is rasterised as 42 by 42.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.height = cfg.tileSize + cfg.borderSize * 2;
    Vector3 lo(FLT_MAX), hi(-FLT_MAX);
    for (int i : g.indices) {
        lo = glm::min(lo, g.vertices[i]);
        hi = glm::max(hi, g.vertices[i]);
    }
    std::memcpy(cfg.bmin, &lo.x, sizeof cfg.bmin);
    std::memcpy(cfg.bmax, &hi.x, sizeof cfg.bmax);
    if (!(hi.x - lo.x < 1e5f) || !(hi.z - lo.z < 1e5f) || !(hi.y - lo.y < 1e4f)) {
        out.error = "geometry spans more than 100 km; a collider is far out of place";
        return out;
    }
    // Half a cell down, so a floor at a round height lands mid-cell and its span top is the cell above
    // without float luck; the tiles are shifted back when they are made.
    cfg.bmin[1] -= 0.5f * cfg.ch;
    int gw = 0, gh = 0;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gw, &gh);
    // Rounded up, so 70 cells at 32 per tile need 3 tiles. The counts are long long because their
    // product could overflow an int before the limit is tested.
    const long long tilesX = (gw + cfg.tileSize - 1) / cfg.tileSize, tilesZ = (gh + cfg.tileSize - 1) / cfg.tileSize;
    if (gw <= 0 || gh <= 0 || tilesX * tilesZ > (1 << 14)) {
        out.error = "geometry bounds too large for the cell and tile size";
        return out;
    }

    // Walkable by slope whichever way a triangle is wound: colliders do not agree on a winding, and a
    // box's bottom face never ends up on top of a span anyway.
    std::vector<unsigned char> walkable(nt, 0);
    std::vector<Tri> bounds(nt);
    // The y part of a unit normal is the cosine of the slope, so 45 degrees asks for more than
    // about 0.707.
    const float minUp = std::cos(cfg.walkableSlopeAngle * 3.14159265f / 180.0f);
    for (int t = 0; t < nt; ++t) {
        const Vector3& a = g.vertices[g.indices[t * 3]];
        const Vector3& b = g.vertices[g.indices[t * 3 + 1]];
        const Vector3& c = g.vertices[g.indices[t * 3 + 2]];
        const Vector3 n = glm::cross(b - a, c - a);
        const float len = glm::length(n);
        // A triangle with no area has no normal; the length test avoids dividing by zero and
        // leaves it unwalkable.
        if (len > 1e-12f && std::abs(n.y) / len > minUp) walkable[t] = RC_WALKABLE_AREA;
        bounds[t] = {std::min({a.x, b.x, c.x}), std::max({a.x, b.x, c.x}), std::min({a.z, b.z, c.z}),
                     std::max({a.z, b.z, c.z})};
    }

    const unsigned int tileCount = static_cast<unsigned int>(tilesX * tilesZ);
    // Tile and polygon numbers share 22 bits of a 32-bit reference, leaving the 10 salt bits that
    // Detour's init demands. 20 tiles round up to 32, which takes 5 bits and leaves 17, or 131072
    // polygons per tile.
    const unsigned int tileBits = std::min(ilog2(nextPow2(tileCount)), 14u);
    dtNavMeshParams mp{};
    std::memcpy(mp.orig, cfg.bmin, sizeof mp.orig);
    mp.tileWidth = mp.tileHeight = cfg.tileSize * cfg.cs;
    mp.maxTiles = 1 << tileBits;
    mp.maxPolys = 1 << (22 - tileBits);

    // Tiles do not share anything while they are built, so a few threads take them in turn; the
    // output keeps grid order, so a bake is the same bytes however the work was split.
    struct Slot {
        std::vector<unsigned char> data;
        int polys = 0;
        std::string error;
    };
    // Sized before a thread starts and not resized afterwards, so each tile writes to its own slot
    // without a lock.
    std::vector<Slot> slots(tileCount);
    std::atomic<unsigned int> nextTile{0};
    auto work = [&] {
        // fetch_add gives each index to one thread. Tiles are numbered row by row: with 3 across,
        // index 7 is tx 1, tz 2.
        for (unsigned int i; (i = nextTile.fetch_add(1)) < tileCount;) {
            Slot& s = slots[i];
            const int tx = static_cast<int>(i % tilesX), tz = static_cast<int>(i / tilesX);
            if (!buildTile(cfg, tx, tz, g, bounds, walkable, p, s.data, s.polys, s.error) && s.error.empty())
                s.error = "tile build failed";
        }
    };
    // The calling thread builds too, so a setting of 4 starts three more.
    const unsigned int threads =
        std::min({p.threads > 0 ? static_cast<unsigned int>(p.threads) : 1u, tileCount, 8u});
    std::vector<std::thread> pool;
    for (unsigned int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    // The slots may be read only after the joins.
    for (auto& t : pool) t.join();

    std::vector<std::vector<unsigned char>> tiles;
    for (Slot& s : slots) {
        if (!s.error.empty()) {
            out.error = s.error;
            return out;
        }
        if (s.data.empty()) continue;
        // With the full 14 tile bits only 8 remain for polygons, so a tile may then hold 256.
        if (s.polys > mp.maxPolys) {
            out.error = "a tile has more polygons than its references can name";
            return out;
        }
        out.polygons += s.polys;
        tiles.push_back(std::move(s.data));
    }
    if (tiles.empty()) {
        out.error = "no walkable floor found";
        return out;
    }
    // Layout: magic, mesh parameters, tile count, then a byte size and the bytes for each tile.
    out.data.insert(out.data.end(), kBlobMagic, kBlobMagic + sizeof kBlobMagic);
    put(out.data, mp);
    put(out.data, static_cast<uint32_t>(tiles.size()));
    for (auto& t : tiles) {
        put(out.data, static_cast<uint32_t>(t.size()));
        out.data.insert(out.data.end(), t.begin(), t.end());
    }
    out.tiles = static_cast<int>(tiles.size());
    return out;
}

// Rebuilds the mesh tile by tile and gives up with null at the first mismatch; NavMeshPtr then
// frees the tiles added so far. *polygons is written only on success.
NavMeshPtr createNavMesh(const std::vector<unsigned char>& data, int* polygons) {
    if (data.size() < sizeof kBlobMagic || std::memcmp(data.data(), kBlobMagic, sizeof kBlobMagic) != 0)
        return nullptr;
    size_t at = sizeof kBlobMagic;
    dtNavMeshParams mp{};
    uint32_t count = 0;
    if (!take(data, at, mp) || !take(data, at, count) || count == 0 || count > static_cast<uint32_t>(mp.maxTiles))
        return nullptr;
    NavMeshPtr mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(&mp))) return nullptr;
    int polys = 0;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t size = 0;
        if (!take(data, at, size) || size < sizeof(dtMeshHeader) || data.size() - at < size) return nullptr;
        // addTile keeps the block and links it in place, so each tile needs its own copy from
        // Detour's allocator. With DT_TILE_FREE_DATA the mesh owns it once added; after a failure
        // it is still ours to free.
        auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(size), DT_ALLOC_PERM));
        if (!copy) return nullptr;
        std::memcpy(copy, data.data() + at, size);
        at += size;
        // addTile checks the tile's magic and version; anything else must come from our own bake.
        if (dtStatusFailed(mesh->addTile(copy, static_cast<int>(size), DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(copy);
            return nullptr;
        }
        // `at` is already past this tile, so its header lies size bytes back.
        polys += reinterpret_cast<const dtMeshHeader*>(data.data() + at - size)->polyCount;
    }
    // Bytes left over mean that the block is not what buildNavData wrote.
    if (at != data.size()) return nullptr;
    if (polygons) *polygons = polys;
    return mesh;
}

}  // namespace hex
