// Load of the level "Scen" as the game does it (every system, the scene file and its prefabs, the
// navmesh), cold (navmesh baked, empty cache) and warm (navmesh from the cache), and the peak memory
// of the process afterwards.
//   scene_load [RUNS]      default 9 runs of each; prints the medians. Budget: 150 ms.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "BenchCommon.h"

namespace {

using Clock = std::chrono::steady_clock;

double loadOnce(const std::string& dir) {
    hex::EngineConfig cfg;
    cfg.mode = hex::EngineConfig::Mode::Headless;
    cfg.dataDir = dir;
    cfg.prefsPath = (std::filesystem::temp_directory_path() / "hexhouse_scene_load_prefs.json").string();
    const auto start = Clock::now();
    const std::unique_ptr<hex::Engine> engine = hexbench::loadLevel(cfg);
    if (!engine) {
        std::fprintf(stderr, "scene_load: 'Scen' did not load from %s\n", dir.c_str());
        std::exit(1);
    }
    engine->frame(1.0f / 60);  // the first frame runs the starts and the navmesh is in use
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const std::string dir = hexbench::dataDir();
    const auto cache = std::filesystem::temp_directory_path() / "hexhouse_scene_load_cache";
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);

    std::vector<double> cold, warm;
    for (int i = 0; i < runs; ++i) {
        std::filesystem::remove_all(cache);
        cold.push_back(loadOnce(dir));
        warm.push_back(loadOnce(dir));
    }
    std::filesystem::remove_all(cache);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double coldMs = hexbench::median(cold), warmMs = hexbench::median(warm);
    std::printf("load of Scen with its first frame, navmesh baked:      %.2f ms median of %d\n", coldMs, runs);
    std::printf("load of Scen with its first frame, navmesh from cache: %.2f ms median of %d\n", warmMs, runs);
    std::printf("budget 150 ms: %s\n", std::max(coldMs, warmMs) <= 150 ? "within" : "OVER");
    std::printf("peak resident memory: %.1f MiB (budget 150 MB)\n", double(usage.ru_maxrss) / 1024.0);
    return 0;
}
