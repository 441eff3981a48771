/*
 * Builds a headless engine, makes its systems if asked, then installs the loader and loads the
 * scene, in that order. A failed load destroys the engine again.
 */
#include "tests/support/LevelEngine.h"

#include "engine/core/SceneManager.h"
#include "engine/io/SceneLoader.h"

namespace hex::test {

std::unique_ptr<Engine> levelEngine(bool systems, const std::string& scene) {
    EngineConfig cfg;
    cfg.mode = EngineConfig::Mode::Headless;
    cfg.dataDir = HEXHOUSE_DATA_DIR;
    auto engine = std::make_unique<Engine>(cfg);
    engine->log().setEcho(false);
    if (systems) engine->createSystems();
    SceneLoader::install(*engine, cfg.dataDir);
    if (!engine->scenes().loadNow(scene)) return nullptr;
    return engine;
}

}  // namespace hex::test
