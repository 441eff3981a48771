// hexhouse: the command line and the modes of the program (window, headless script, screenshot,
// scene check, behaviour list, autoplay).
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/io/SceneLoader.h"
#include "engine/io/SceneValidator.h"
#include "engine/platform/BehaviourList.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/PlatformHooks.h"
#include "engine/platform/ScriptHarness.h"
#include "engine/prefs/Prefs.h"

#include "game/session/BetweenScenesValues.h"
#include "game/session/TagVocabulary.h"

namespace {

volatile std::sig_atomic_t interrupted = 0;
void onSignal(int) { interrupted = 1; }

// Longest self-play before we call it stuck, in seconds of frames.
constexpr double kAutoplayLimitSeconds = 30 * 60;

std::string dataDir() {
    if (const char* d = std::getenv("HEXHOUSE_DATA"); d && *d) return d;
    return HEXHOUSE_DATA_DIR;
}

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

/// --difficulty: as the menu's buttons do, exactly one flag true.
void setDifficulty(const std::string& d) {
    game::BetweenScenesValues::difficultyEasy = d == "easy";
    game::BetweenScenesValues::difficultyMedium = d == "medium";
    game::BetweenScenesValues::difficultyHard = d == "hard";
}

int checkScenes(const std::string& dir) {
    hex::EngineConfig cfg;
    cfg.mode = hex::EngineConfig::Mode::Headless;
    cfg.dataDir = dir;
    hex::Engine engine(cfg);
    engine.log().setEcho(false);  // only the list of problems goes out
    engine.createSystems();
    hex::SceneValidator validator(engine, dir);
    validator.setKnownTags(game::tagVocabulary());
    const hex::ValidationReport r = validator.run();
    for (const std::string& p : r.problems) std::cout << p << "\n";
    std::cout << r.scenesChecked << " scenes, " << r.prefabsChecked << " prefabs checked: " << r.problems.size()
              << " problem" << (r.problems.size() == 1 ? "" : "s") << "\n";
    return r.ok() ? 0 : 1;
}

/// A script with a `screenshot` command needs frames drawn: such runs render offscreen (no window,
/// no sound device), like --screenshot.
bool scriptTakesScreenshots(const std::string& path) {
    if (path.empty() || path == "-") return false;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const size_t start = line.find_first_not_of(" \t");
        if (start != std::string::npos && line.compare(start, 10, "screenshot") == 0 &&
            (line.size() == start + 10 || std::isspace(static_cast<unsigned char>(line[start + 10]))))
            return true;
    }
    return false;
}

/// Runs fixed frames until the program quits, the limit passes, or an interrupt.
void runFixed(hex::Engine& engine, float step, double limitSeconds, const std::function<void()>& afterFrame) {
    double run = 0;
    while (!engine.quitRequested() && !interrupted && run < limitSeconds) {
        engine.frame(step);
        run += step;
        if (afterFrame) afterFrame();
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const hex::CommandLineResult parsed = hex::parseCommandLine(args);
    if (!parsed.options) {
        std::fprintf(stderr, "hexhouse: %s\n", parsed.error.c_str());
        return 2;
    }
    const hex::CommandLineOptions& opt = *parsed.options;
    if (opt.help) {
        std::cout << hex::usageText();
        return 0;
    }
    if (opt.listBehaviours) {
        std::cout << hex::describeRegisteredTypes();
        return 0;
    }
    const std::string dir = dataDir();
    if (opt.checkScenes) return checkScenes(dir);

    // The mode of this run.
    using Mode = hex::EngineConfig::Mode;
    Mode mode = Mode::Window;
    bool autoplay = opt.autoplay;
    if (!opt.screenshotPath.empty() || scriptTakesScreenshots(opt.scriptPath)) mode = Mode::Offscreen;
    else if (opt.headless || !opt.scriptPath.empty()) mode = Mode::Headless;
    else if (!hasDisplay()) {
        std::cout << "hexhouse: no display found; running --autoplay headless\n";
        mode = Mode::Headless;
        autoplay = true;
    }

    hex::EngineConfig cfg;
    cfg.width = opt.width;
    cfg.height = opt.height;
    if (mode == Mode::Window && hex::platformHooks().windowAvailable) {
        if (!hex::platformHooks().windowAvailable(cfg)) {
            std::cout << "hexhouse: cannot open a window; running --autoplay headless\n";
            mode = Mode::Headless;
            autoplay = true;
        }
    }
    cfg.mode = mode;
    cfg.fixedFps = opt.fps;
    cfg.seed = opt.seed ? *opt.seed
                        : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    cfg.prefsPath = opt.prefsPath.empty() ? hex::Prefs::defaultPath() : opt.prefsPath;
    cfg.audioWavPath = opt.audioWavPath;
    cfg.adsMode = opt.ads;
    cfg.dataDir = dir;
    cfg.audioDevice = mode == Mode::Window;

    hex::Engine engine(cfg);
    if (!opt.logPath.empty() && !engine.log().openFile(opt.logPath)) return 2;  // the log said why
    engine.createSystems();

    hex::PlatformHooks& hooks = hex::platformHooks();

    hex::SceneLoader::install(engine, dir);

    if (!opt.difficulty.empty()) setDifficulty(opt.difficulty);

    if (!engine.scenes().loadNow(opt.scene)) {
        std::fprintf(stderr, "hexhouse: cannot start: scene '%s' did not load (see the problems above)\n",
                     opt.scene.c_str());
        return 2;
    }

    const float step = 1.0f / opt.fps;

    // Screenshot at a given time of the run, with or without a script.
    bool shotTaken = false;
    int shotResult = 0;
    auto takeShotWhenDue = [&] {
        if (shotTaken || opt.screenshotPath.empty() || engine.time().unscaledTime + 1e-6 < *opt.screenshotAt) return;
        shotTaken = true;
        std::string err;
        if (!hooks.screenshot) {
            std::fprintf(stderr, "hexhouse: screenshots are not available in this build\n");
            shotResult = 1;
        } else if (!hooks.screenshot(engine, opt.screenshotPath, err)) {
            std::fprintf(stderr, "hexhouse: screenshot %s failed: %s\n", opt.screenshotPath.c_str(), err.c_str());
            shotResult = 1;
        }
    };

    // At least one frame is drawn, even for --at 0.
    auto runUntilShot = [&] {
        runFixed(engine, step, *opt.screenshotAt + 1, [&] {
            takeShotWhenDue();
            if (shotTaken) engine.app().quit();
        });
    };
    if (!opt.scriptPath.empty()) {
        hex::ScriptHarness harness(engine, std::cout);
        harness.setFps(opt.fps);
        if (!opt.screenshotPath.empty()) harness.setFrameObserver(takeShotWhenDue);
        const int code = harness.runFile(opt.scriptPath);
        if (!opt.screenshotPath.empty() && !shotTaken && code != hex::ScriptHarness::kScriptError) runUntilShot();
        return code != 0 ? code : shotResult;
    }
    if (!opt.screenshotPath.empty()) {
        runUntilShot();
        return shotResult;
    }
    // The open-ended runs below stop cleanly on an interrupt (script and screenshot runs just end).
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    if (autoplay) {
        if (!hooks.startAutoplay) {
            std::cout << "hexhouse: autoplay is not available in this build\n";
            return 0;
        }
        hooks.startAutoplay(engine);
        if (mode == Mode::Window) {
            // Real time in a window, below.
        } else {
            runFixed(engine, step, kAutoplayLimitSeconds, nullptr);
            return 0;
        }
    }
    if (mode == Mode::Headless) {
        // Headless without a script: run until the game quits or we are interrupted.
        runFixed(engine, step, 1e300, nullptr);
        return 0;
    }

    // Window: measured frame time.
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!engine.quitRequested() && !interrupted) {
        const auto now = Clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        engine.frame(dt);
    }
    return 0;
}
