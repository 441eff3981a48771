// The real "Scen" level, headless, under a few thousand frames of seeded nonsense input: fingers going
// down, moving, lifting and cancelled in any order and anywhere, keys mashed, the mouse thrown about,
// frame steps from zero to a long stall. Nothing may crash, the player must stay finite and the settings
// file must stay readable. Run it in the sanitizer build too: a memory or undefined-behaviour fault
// stops the test there.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/SceneLoader.h"
#include "game/session/KeptSensitivity.h"
#include "game/support/SettingsKeys.h"

using namespace hex;
namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFrames = 3000;

bool finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// Seeded input in the shapes a real device, a confused one, or a player mashing everything can send.
class Abuser {
public:
    explicit Abuser(uint32_t seed) : rng_(seed) {}

    /// Mostly on screen, often just off it, now and then absurdly far away.
    Vector2 point() {
        const int kind = pick(10);
        if (kind < 6) return {real(0, kWidth), real(0, kHeight)};
        if (kind < 9) return {real(-kWidth, 2 * kWidth), real(-kHeight, 2 * kHeight)};
        return {real(-1e6f, 1e6f), real(-1e6f, 1e6f)};
    }

    float frameStep() {
        switch (pick(12)) {
            case 0: return 0.0f;
            case 1: return 5.0f;  // a stall: the app was in the background
            case 2: return real(0.0f, 1e-5f);
            case 3: return real(0.1f, 0.5f);
            default: return real(1.0f / 144, 1.0f / 20);
        }
    }

    void feed(Input& in) {
        const int events = pick(6);
        for (int e = 0; e < events; ++e) {
            const int finger = pick(12);  // more fingers than anybody has, ids reused at will
            switch (pick(14)) {
                case 0: case 1: in.touchDown(finger, point()); break;
                case 2: case 3: case 4: in.touchMove(finger, point()); break;
                case 5: case 6: in.touchUp(finger, point()); break;
                case 7: in.touchCancel(finger); break;
                case 8: in.keyDown(key()); break;
                case 9: in.keyUp(key()); break;
                case 10: in.mouseMove(point()); break;
                case 11: in.mouseButton(pick(5) - 1, pick(2) == 0); break;  // -1 and 3 are not buttons
                case 12: in.setAxis(pick(2) ? "Horizontal" : "Vertical", real(-1, 1)); break;
                default:
                    if (pick(40) == 0) in.releaseAll();  // focus lost
                    break;
            }
        }
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

private:
    float real(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
    std::string key() {
        static const char* keys[] = {"Escape", "W",     "A",         "S",    "D",  "Space", "Return",
                                     "Left",   "Right", "LeftShift", "Up",   "Down", "F11",  "Q"};
        return keys[pick(static_cast<int>(std::size(keys)))];
    }

    std::mt19937 rng_;
};

class ScenAbuse : public ::testing::TestWithParam<uint32_t> {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("hexhouse-abuse-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        prefsPath = (dir / "prefs.json").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    /// The settings file is absent (nothing saved yet) or a JSON object of integers.
    void expectSettingsReadable(int frame) {
        if (!fs::exists(prefsPath)) return;
        std::ifstream in(prefsPath, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const auto j = nlohmann::json::parse(text.str(), nullptr, false);
        ASSERT_TRUE(j.is_object()) << "frame " << frame << ": " << text.str();
        for (auto& [k, v] : j.items()) EXPECT_TRUE(v.is_number_integer()) << k;
        // Whatever the fingers did to the slider, the stored sensitivity is one it offers.
        if (j.contains(game::settings::kLookSensitivity) && j[game::settings::kLookSensitivity].is_number_integer()) {
            EXPECT_GE(j[game::settings::kLookSensitivity].get<int>(), 30) << "frame " << frame;
            EXPECT_LE(j[game::settings::kLookSensitivity].get<int>(), 400) << "frame " << frame;
        }
    }

    fs::path dir;
    std::string prefsPath;
};

TEST_P(ScenAbuse, RandomInputNeitherCrashesNorBreaksThePlayerOrTheSettings) {
    EngineConfig cfg;
    cfg.mode = EngineConfig::Mode::Headless;
    cfg.width = kWidth;
    cfg.height = kHeight;
    cfg.seed = GetParam();
    cfg.prefsPath = prefsPath;
    cfg.dataDir = HEXHOUSE_DATA_DIR;
    Engine engine(cfg);
    engine.log().setEcho(false);
    engine.createSystems();
    SceneLoader::install(engine, cfg.dataDir);
    ASSERT_TRUE(engine.scenes().loadNow("Scen"));
    ASSERT_NE(engine.scenes().find("Player"), nullptr);

    Abuser abuse(GetParam());
    for (int frame = 0; frame < kFrames; ++frame) {
        abuse.feed(engine.input());
        // The options screen comes and goes, so fingers also land on its slider; closing it saves.
        if (frame % 50 == 0)
            if (SceneObject* options = engine.scenes().findPath("PauseScreens/OptionsMenu")) {
                const bool open = abuse.pick(2) == 0;
                if (options->activeSelf() && !open)
                    if (SceneObject* holder = engine.scenes().find("SaveSensitivity"))
                        if (auto* save = holder->getComponent<game::saveSensitivityData>()) save->SaveData();
                options->setActive(open);
            }
        engine.frame(abuse.frameStep());

        if (SceneObject* player = engine.scenes().find("Player", true)) {
            ASSERT_TRUE(finite(player->transform().position())) << "frame " << frame;
            ASSERT_TRUE(finite(player->transform().eulerAngles())) << "frame " << frame;
        }
        if (SceneObject* camera = engine.scenes().find("Main Camera", true)) {
            ASSERT_TRUE(finite(camera->transform().position())) << "frame " << frame;
        }
        if (frame % 100 == 0) expectSettingsReadable(frame);
    }
    expectSettingsReadable(kFrames);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ScenAbuse, ::testing::Values(1u, 7u, 20261223u));

}  // namespace
