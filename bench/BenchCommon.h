#pragma once
// Helpers the bench programs share: order statistics of timings, and the level "Scen" loaded as the
// game loads it.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/io/SceneLoader.h"
#include "game/GameDescription.h"

namespace hexbench {

/// The value at fraction `p` of the sorted samples (0.5 the median, 1 the largest); 0 when there are none.
inline double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
    return v[i];
}

/// The upper median (no averaging of the middle two); 0 when there are no samples.
inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

/// The scenes folder: $HEXHOUSE_DATA when set, else the build's.
inline std::string dataDir() {
    if (const char* d = std::getenv("HEXHOUSE_DATA"); d && *d) return d;
    return HEXHOUSE_DATA_DIR;
}

/// An engine of the game with every system and the scene files of `cfg.dataDir`, then the level "Scen"
/// loaded; nullptr when it did not load. The caller sets mode, size, fps, seed and prefs in `cfg` first.
/// Each problem of the load goes to `problem` (ignored by default). `loadMs`, when given, gets the
/// time of the scene load alone.
inline std::unique_ptr<hex::Engine> loadLevel(
    const hex::EngineConfig& cfg, std::function<void(const std::string&)> problem = [](const std::string&) {},
    double* loadMs = nullptr) {
    hex::EngineConfig withGame = cfg;
    if (!withGame.game) withGame.game = game::describeGame();
    auto engine = std::make_unique<hex::Engine>(withGame);
    engine->log().setEcho(false);
    engine->createSystems();
    hex::SceneLoader::install(*engine, cfg.dataDir, std::move(problem));
    const auto start = std::chrono::steady_clock::now();
    const bool loaded = engine->scenes().loadNow("Scen");
    if (loadMs) *loadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!loaded) return nullptr;
    return engine;
}

}  // namespace hexbench
