// The peer house scene (400 static boxes): navmesh bake through the scene, and path queries between
// random floor points through NavSystem::findPath against bare Detour calls on the same mesh.
//
//   ./build/bench/nav_house [path/to/house400.json] [rounds]   (default scene: see PeerScenePath.h)
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "BenchCommon.h"
#include "PeerScenePath.h"

using namespace hex;
using Clock = std::chrono::steady_clock;

namespace {

// The center is a world position and size the full edge lengths, since fillScene hands them
// unchanged to the transform and the BoxCollider.
struct Box {
    Vector3 center, size;
};

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Adds the settings and one collider object per box to the current scene, so makeEngine must have
// loaded one. Only the thread count differs between the bakes; agent size and boxes stay the same.
void fillScene(Engine& engine, const std::vector<Box>& boxes, int threads = 4) {
    Scene& s = engine.scenes().current();
    auto* settings = s.createObject("NavSettings").addComponent<NavMeshSettings>();
    settings->agentRadius = 0.4f;
    settings->agentHeight = 1.8f;
    settings->threads = threads;
    for (size_t i = 0; i < boxes.size(); ++i) {
        auto& o = s.createObject("Box" + std::to_string(i));
        o.transform().setPosition(boxes[i].center);
        o.addComponent<BoxCollider>()->size = boxes[i].size;
    }
}

// The loader accepts any name and creates nothing, so "Scen" is an empty scene for fillScene to
// fill. No mesh exists until the caller bakes.
std::unique_ptr<Engine> makeEngine() {
    auto e = std::make_unique<Engine>();
    e->log().setEcho(false);  // the empty start scene says it has no mesh, every round
    e->addSystem(std::make_unique<NavSystem>(*e));
    e->scenes().setLoader([](Scene&) { return true; });
    e->scenes().loadNow("Scen");
    return e;
}

// The same work as NavSystem::findPath, written straight against Detour.
struct RawDetour {
    // Borrowed: main allocates it, attaches the mesh and frees it.
    dtNavMeshQuery* q = nullptr;
    dtQueryFilter filter;
    // Both buffers are kept between queries, so no timed call allocates them. Their sizes must
    // match the limits passed in run: 1024 polygons, and 256 corners of three floats each.
    std::vector<dtPolyRef> polys = std::vector<dtPolyRef>(1024);
    std::vector<float> straight = std::vector<float>(256 * 3);
    // Returns 1 only for a path that reaches the target polygon. A partial path is still
    // straightened before 0 is returned, so its cost counts in the timing.
    int run(const float* from, const float* to) {
        // Half extents: the nearest polygon is sought up to 2 units away in x and z and 4 in y.
        const float ext[3] = {2, 4, 2};
        dtPolyRef a = 0, b = 0;
        float pa[3], pb[3];
        q->findNearestPoly(from, ext, &filter, &a, pa);
        q->findNearestPoly(to, ext, &filter, &b, pb);
        // A reference stays 0 when no polygon lies within the search box.
        if (!a || !b) return 0;
        int n = 0;
        const dtStatus st = q->findPath(a, b, pa, pb, &filter, polys.data(), &n, 1024);
        if (dtStatusFailed(st) || n == 0) return 0;
        const bool complete = !dtStatusDetail(st, DT_PARTIAL_RESULT) && polys[n - 1] == b;
        // The corridor stops short of the target, so the end point is moved onto the last polygon
        // reached before the corners are computed.
        if (!complete) q->closestPointOnPoly(polys[n - 1], pb, pb, nullptr);
        int nc = 0;
        q->findStraightPath(pa, pb, polys.data(), n, straight.data(), nullptr, nullptr, &nc, 256);
        return complete ? 1 : 0;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const std::string file = argc > 1 ? argv[1] : hexbench::peerScenePath();
    // At least one round, so the timings have a sample: "0" or a word that is no number gives 1.
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "nav_house: cannot open %s\n", file.c_str());
        return 2;
    }
    std::vector<Box> boxes;
    try {
        // The last two arguments make a syntax error throw and let the file contain comments. A
        // missing key throws too, from at(), and ends in the same handler.
        const auto j = nlohmann::json::parse(in, nullptr, true, true);
        for (const auto& b : j.at("boxes"))
            boxes.push_back({{b.at("center")[0], b.at("center")[1], b.at("center")[2]},
                             {b.at("size")[0], b.at("size")[1], b.at("size")[2]}});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nav_house: %s: %s\n", file.c_str(), e.what());
        return 2;
    }

    // A private cache folder, emptied before every timed bake so each one builds from scratch.
    char tmpl[] = "/tmp/hexnavbenchXXXXXX";
    // mkdtemp creates the folder and writes its name into the array, which therefore has to be
    // writable.
    const std::string cacheHome = mkdtemp(tmpl);
    setenv("XDG_CACHE_HOME", cacheHome.c_str(), 1);

    std::vector<double> bakeMs, buildMs, diskMs, oneThreadMs;
    int polygons = 0;
    for (int r = 0; r < rounds; ++r) {
        std::filesystem::remove_all(cacheHome + "/hexhouse");
        auto e = makeEngine();
        fillScene(*e, boxes);
        auto* nav = e->system<NavSystem>();
        const auto t0 = Clock::now();
        const bool ok = nav->bake();
        const auto t1 = Clock::now();
        // A bake answered from a cache would pass for a very fast build, so anything but a real
        // build ends the run.
        if (!ok || nav->lastBakeSource() != NavSystem::BakeSource::Built) {
            std::fprintf(stderr, "nav_house: bake failed\n");
            return 1;
        }
        bakeMs.push_back(ms(t1 - t0));
        buildMs.push_back(nav->lastBakeMs());
        polygons = nav->polygonCount();

        // Emptied again so that the one-thread bake has to build as well. A disk answer further
        // down can then only come from what that bake stored.
        std::filesystem::remove_all(cacheHome + "/hexhouse");
        {
            auto single = makeEngine();
            fillScene(*single, boxes, 1);
            const auto s0 = Clock::now();
            single->system<NavSystem>()->bake();
            oneThreadMs.push_back(ms(Clock::now() - s0));
        }

        auto again = makeEngine();  // a second run: the disk cache answers
        fillScene(*again, boxes);
        auto* nav2 = again->system<NavSystem>();
        const auto t2 = Clock::now();
        nav2->bake();
        const auto t3 = Clock::now();
        // Other answers are left out; if the disk never answers, the list stays empty and the
        // report shows 0.00 ms.
        if (nav2->lastBakeSource() == NavSystem::BakeSource::Disk) diskMs.push_back(ms(t3 - t2));
    }

    auto e = makeEngine();
    fillScene(*e, boxes);
    auto* nav = e->system<NavSystem>();
    nav->bake();

    // The fixed seed repeats the same query points from run to run.
    std::mt19937 rng(400);
    std::uniform_real_distribution<float> ux(0.5f, 39.5f), uz(0.5f, 29.5f);
    const int kQueries = 1000;
    std::vector<Vector3> from(kQueries), to(kQueries);
    for (int i = 0; i < kQueries; ++i) {
        from[i] = {ux(rng), 0, uz(rng)};
        to[i] = {ux(rng), 0, uz(rng)};
    }

    RawDetour raw;
    raw.q = dtAllocNavMeshQuery();
    // A second query object on the mesh that nav owns, so the engine must outlive its use. The
    // search may use up to 4096 nodes.
    raw.q->init(nav->query()->getAttachedNavMesh(), 4096);

    std::vector<Vector3> corners;
    corners.reserve(256);
    std::vector<double> oursMs, rawMs;
    int oursFound = 0, rawFound = 0;
    // Interleaved rounds so that both sides see the same machine state.
    for (int r = 0; r < rounds; ++r) {
        // Reset each round, so the report shows the count out of 1000 for the last round, not a
        // sum over rounds.
        oursFound = rawFound = 0;
        const auto a = Clock::now();
        for (int i = 0; i < kQueries; ++i) oursFound += nav->findPath(from[i], to[i], corners) ? 1 : 0;
        const auto b = Clock::now();
        // Detour takes a point as three consecutive floats, read here from x onwards.
        for (int i = 0; i < kQueries; ++i) rawFound += raw.run(&from[i].x, &to[i].x);
        const auto c = Clock::now();
        oursMs.push_back(ms(b - a));
        rawMs.push_back(ms(c - b));
    }
    dtFreeNavMeshQuery(raw.q);
    std::filesystem::remove_all(cacheHome);

    const double ours = hexbench::median(oursMs), bare = hexbench::median(rawMs);
    std::printf("nav_house: %zu boxes, %d polygons, %d rounds (medians)\n", boxes.size(), polygons, rounds);
    std::printf("%-34s %12s %14s\n", "what", "figure", "budget");
    std::printf("%-34s %9.2f ms %14s\n", "bake from the scene (gather+build)", hexbench::median(bakeMs), "<= 41 ms");
    std::printf("%-34s %9.2f ms %14s\n", "  of which voxelise+build+cache", hexbench::median(buildMs), "");
    std::printf("%-34s %9.2f ms %14s\n", "same bake on one thread", hexbench::median(oneThreadMs), "");
    std::printf("%-34s %9.2f ms %14s\n", "bake answered by the disk cache", hexbench::median(diskMs), "");
    // Milliseconds per 1000 queries become queries per second: a median of 40 ms gives 1000 / 0.04
    // = 25000, just on the budget.
    std::printf("%-34s %9.0f /s %14s\n", "paths, NavSystem::findPath", kQueries / (ours / 1000), ">= 25000 /s");
    std::printf("%-34s %9.0f /s %14s\n", "paths, bare Detour", kQueries / (bare / 1000), "");
    // Above 1 means findPath is slower than bare Detour: 40 ms against 32 ms gives 1.25, the
    // limit.
    std::printf("%-34s %10.3f x %14s\n", "findPath time / bare Detour time", ours / bare, "<= 1.25 x");
    std::printf("%-34s %5d, %4d %14s\n", "complete paths of 1000 (ours, bare)", oursFound, rawFound, "");
    // The budgets are only printed beside the figures; a missed one does not change the exit code.
    return 0;
}
