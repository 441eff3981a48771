// What the game tells the engine: every scene file is in its build list (so --scene can name them),
// the difficulty is chosen in one call, and the script harness's stick finger belongs to one harness
// and ends with it, so the next engine's stick starts from a finger that is up.
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/io/SceneLoader.h"
#include "engine/platform/PlatformHooks.h"
#include "game/GameDescription.h"
#include "game/player/NewJoystickScript.h"
#include "game/session/BetweenScenesValues.h"

using namespace hex;
namespace fs = std::filesystem;

namespace {

TEST(GameDescription, EverySceneFileIsInTheBuildListAndTheStartSceneToo) {
    const auto game = game::describeGame();
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(HEXHOUSE_DATA_DIR))
        if (entry.path().extension() == ".json") files.insert(entry.path().stem().string());
    EXPECT_EQ(std::set<std::string>(game->scenes.begin(), game->scenes.end()), files);
    EXPECT_TRUE(game->hasScene(game->startScene)) << game->startScene;
}

TEST(GameDescription, ChoosingADifficultySetsExactlyItsFlag) {
    using V = game::BetweenScenesValues;
    const auto game = game::describeGame();
    struct Case {
        const char* name;
        bool easy, medium, hard;
    };
    for (const Case& c : {Case{"easy", true, false, false}, Case{"medium", false, true, false},
                          Case{"hard", false, false, true}}) {
        ASSERT_TRUE(game->hasDifficulty(c.name));
        game->chooseDifficulty(c.name);
        EXPECT_EQ(V::difficultyEasy, c.easy) << c.name;
        EXPECT_EQ(V::difficultyMedium, c.medium) << c.name;
        EXPECT_EQ(V::difficultyHard, c.hard) << c.name;
    }
    // A name the game does not have changes nothing.
    EXPECT_FALSE(V::chooseDifficulty("nightmare"));
    EXPECT_TRUE(V::difficultyHard);
    EXPECT_FALSE(V::difficultyEasy || V::difficultyMedium);
    V::difficultyHard = false;
}

// The level, an engine per round: the harness's `stick` must press the stick in each, although the
// round before ended with its finger still down.
TEST(GameDescription, EachHarnessHoldsTheStickWithAFingerOfItsOwn) {
    const fs::path prefs = fs::temp_directory_path() /
                            ("hexhouse-game-description-test-" + std::to_string(::getpid()) + ".json");
    for (int round = 0; round < 2; ++round) {
        fs::remove(prefs);
        EngineConfig cfg;
        cfg.mode = EngineConfig::Mode::Headless;
        cfg.prefsPath = prefs.string();
        cfg.dataDir = HEXHOUSE_DATA_DIR;
        cfg.game = game::describeGame();
        Engine engine(cfg);
        engine.log().setEcho(false);
        engine.createSystems();
        SceneLoader::install(engine, cfg.dataDir);
        ASSERT_TRUE(engine.scenes().loadNow("Scen"));
        for (int i = 0; i < 10; ++i) engine.frame(1.0f / 60);
        auto* stick = engine.scenes().findObjectOfType<game::NewJoystickScript>();
        ASSERT_NE(stick, nullptr);

        const PlatformHooks hooks = harnessHooks(engine);
        ASSERT_TRUE(hooks.stick);
        EXPECT_EQ(hooks.player, "Player");
        hooks.stick(engine, {0, 1});
        for (int i = 0; i < 5; ++i) engine.frame(1.0f / 60);
        EXPECT_GT(stick->inputDir.y, 0.9f) << "round " << round;
    }
    fs::remove(prefs);
}

}  // namespace
