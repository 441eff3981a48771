// hexhouse: the command line and the modes of the program, one function each: play in a window,
// self-play, a headless script, a screenshot, the scene check and the behaviour list.
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameDescription.h"
#include "engine/core/SceneManager.h"
#include "engine/io/SceneLoader.h"
#include "engine/io/SceneValidator.h"
#include "engine/platform/BehaviourList.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/PlatformHooks.h"
#include "engine/platform/ScriptHarness.h"
#include "engine/prefs/Prefs.h"

#include "game/GameDescription.h"

namespace {

using Mode = hex::EngineConfig::Mode;

volatile std::sig_atomic_t interrupted = 0;
void onSignal(int) { interrupted = 1; }

// Longest self-play before we call it stuck, in seconds of frames.
constexpr double kAutoplayLimitSeconds = 30 * 60;

/// What every mode is given: the parsed options, the game and its data folder.
struct Run {
    const hex::CommandLineOptions& options;
    std::shared_ptr<const hex::GameDescription> game;
    std::string dataDir;
};

std::string dataDir() {
    if (const char* d = std::getenv("HEXHOUSE_DATA"); d && *d) return d;
    return HEXHOUSE_DATA_DIR;
}

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

hex::EngineConfig engineConfig(const Run& run, Mode mode) {
    const hex::CommandLineOptions& opt = run.options;
    hex::EngineConfig cfg;
    cfg.mode = mode;
    cfg.width = opt.width;
    cfg.height = opt.height;
    cfg.fixedFps = opt.fps;
    cfg.seed = opt.seed ? *opt.seed
                        : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    cfg.prefsPath = opt.prefsPath.empty() ? hex::Prefs::defaultPath() : opt.prefsPath;
    cfg.audioWavPath = opt.audioWavPath;
    cfg.adsMode = opt.ads;
    cfg.dataDir = run.dataDir;
    cfg.audioDevice = mode == Mode::Window;
    cfg.game = run.game;
    return cfg;
}

/// An engine with its systems and the start scene loaded, the difficulty chosen; nullptr (the reason
/// printed) when the log file or the scene failed.
std::unique_ptr<hex::Engine> startEngine(const Run& run, Mode mode) {
    const hex::CommandLineOptions& opt = run.options;
    auto engine = std::make_unique<hex::Engine>(engineConfig(run, mode));
    if (!opt.logPath.empty() && !engine->log().openFile(opt.logPath)) return nullptr;  // the log said why
    engine->createSystems();
    hex::SceneLoader::install(*engine, run.dataDir);
    if (!opt.difficulty.empty() && run.game->chooseDifficulty) run.game->chooseDifficulty(opt.difficulty);
    // Script and screenshot runs look at the game itself, so they start with control unless they ask.
    const bool scripted = !opt.scriptPath.empty() || !opt.screenshotPath.empty();
    if (run.game->chooseIntro) run.game->chooseIntro(opt.intro == "play" || (opt.intro.empty() && !scripted));
    if (!engine->scenes().loadNow(opt.scene)) {
        std::fprintf(stderr, "%s: cannot start: scene '%s' did not load (see the problems above)\n",
                     run.game->name.c_str(), opt.scene.c_str());
        return nullptr;
    }
    return engine;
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

/// Real time: each frame as long as the last one took.
void runInWindow(hex::Engine& engine) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!engine.quitRequested() && !interrupted) {
        const auto now = Clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        engine.frame(dt);
    }
}

/// The open-ended runs stop cleanly on an interrupt (script and screenshot runs just end).
void stopOnInterrupt() {
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
}

/// Writes the PNG once the run's clock reaches the asked-for time.
class ShotWhenDue {
public:
    ShotWhenDue(hex::Engine& engine, std::string file, float at) : engine_(engine), file_(std::move(file)), at_(at) {}

    void operator()() {
        if (taken_ || engine_.time().unscaledTime + 1e-6 < at_) return;
        taken_ = true;
        const hex::PlatformHooks& hooks = hex::platformHooks();
        std::string err;
        if (!hooks.screenshot) {
            std::fprintf(stderr, "hexhouse: screenshots are not available in this build\n");
            result_ = 1;
        } else if (!hooks.screenshot(engine_, file_, err)) {
            std::fprintf(stderr, "hexhouse: screenshot %s failed: %s\n", file_.c_str(), err.c_str());
            result_ = 1;
        }
    }
    /// Frames until the shot is written; at least one frame is drawn, even for --at 0.
    void runUntilTaken(float step) {
        runFixed(engine_, step, at_ + 1, [this] {
            (*this)();
            if (taken_) engine_.app().quit();
        });
    }
    bool taken() const { return taken_; }
    int result() const { return result_; }

private:
    hex::Engine& engine_;
    std::string file_;
    float at_;
    bool taken_ = false;
    int result_ = 0;
};

int listBehaviours() {
    std::cout << hex::describeRegisteredTypes();
    return 0;
}

int checkScenes(const Run& run) {
    hex::EngineConfig cfg;
    cfg.mode = Mode::Headless;
    cfg.dataDir = run.dataDir;
    cfg.game = run.game;
    hex::Engine engine(cfg);
    if (!run.options.logPath.empty() && !engine.log().openFile(run.options.logPath)) return 2;
    engine.log().setEcho(false);  // only the list of problems goes out
    engine.createSystems();
    hex::SceneValidator validator(engine, run.dataDir);
    validator.setKnownTags(run.game->tags);
    hex::ValidationReport r = validator.run();
    if (run.game->checkCode)
        for (std::string& p : run.game->checkCode()) r.problems.push_back(std::move(p));
    for (const std::string& p : r.problems) std::cout << p << "\n";
    std::cout << r.scenesChecked << " scenes, " << r.prefabsChecked << " prefabs checked: " << r.problems.size()
              << " problem" << (r.problems.size() == 1 ? "" : "s") << "\n";
    return r.ok() ? 0 : 1;
}

/// --script FILE, headless, or offscreen when it takes screenshots or --screenshot is given too.
int runScript(const Run& run) {
    const hex::CommandLineOptions& opt = run.options;
    // Read once, here: a pipe has no second reading. A script that takes screenshots draws offscreen.
    const hex::ScriptSource script = hex::readScriptSource(opt.scriptPath);
    if (!script.ok()) {
        std::cout << "[script] " << hex::escapeForOutput(script.error) << std::endl;
        return 2;
    }
    const bool drawn = !opt.screenshotPath.empty() || hex::scriptTakesScreenshots(script.text);
    const auto engine = startEngine(run, drawn ? Mode::Offscreen : Mode::Headless);
    if (!engine) return 2;
    hex::ScriptHarness harness(*engine, std::cout);
    harness.setFps(opt.fps);
    if (opt.screenshotPath.empty()) return harness.run(script.text);

    ShotWhenDue shot(*engine, opt.screenshotPath, *opt.screenshotAt);
    harness.setFrameObserver([&shot] { shot(); });
    const int code = harness.run(script.text);
    // A script that ends before the asked-for time: the frames run on to it.
    if (!shot.taken() && code != hex::ScriptHarness::kScriptError) shot.runUntilTaken(1.0f / opt.fps);
    return code != 0 ? code : shot.result();
}

/// --screenshot FILE.png --at SECONDS, without a script.
int takeScreenshot(const Run& run) {
    const auto engine = startEngine(run, Mode::Offscreen);
    if (!engine) return 2;
    ShotWhenDue shot(*engine, run.options.screenshotPath, *run.options.screenshotAt);
    shot.runUntilTaken(1.0f / run.options.fps);
    return shot.result();
}

/// --autoplay: in real time in a window, or at the fixed step headless until it ends (or is stuck).
int selfPlay(const Run& run, Mode mode) {
    if (!run.game->startSelfPlay) {
        std::cout << run.game->name << ": self-play is not available in this build\n";
        return 0;
    }
    const auto engine = startEngine(run, mode);
    if (!engine) return 2;
    stopOnInterrupt();
    run.game->startSelfPlay(*engine);
    if (mode == Mode::Window) runInWindow(*engine);
    else runFixed(*engine, 1.0f / run.options.fps, kAutoplayLimitSeconds, nullptr);
    return 0;
}

/// The mode of a plain start (or --autoplay without --headless): a window when one can open.
bool windowOpens(const Run& run) {
    if (!hasDisplay()) {
        std::cout << run.game->name << ": no display found; running --autoplay headless\n";
        return false;
    }
    const hex::PlatformHooks& hooks = hex::platformHooks();
    if (hooks.windowAvailable && !hooks.windowAvailable(engineConfig(run, Mode::Window))) {
        std::cout << run.game->name << ": cannot open a window; running --autoplay headless\n";
        return false;
    }
    return true;
}

int play(const Run& run) {
    if (!windowOpens(run)) return selfPlay(run, Mode::Headless);
    const auto engine = startEngine(run, Mode::Window);
    if (!engine) return 2;
    stopOnInterrupt();
    runInWindow(*engine);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::shared_ptr<const hex::GameDescription> game = game::describeGame();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const hex::CommandLineResult parsed = hex::parseCommandLine(args, *game);
    if (!parsed.options) {
        std::fprintf(stderr, "%s: %s\n", game->name.c_str(), parsed.error.c_str());
        return 2;
    }
    const hex::CommandLineOptions& opt = *parsed.options;
    if (opt.help) {
        std::cout << hex::usageText(*game);
        return 0;
    }
    if (const std::string problem = hex::prepareRunFiles(opt); !problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", game->name.c_str(), problem.c_str());
        return 2;
    }
    const Run run{opt, game, dataDir()};
    if (opt.listBehaviours) return listBehaviours();
    if (opt.checkScenes) return checkScenes(run);
    if (!opt.scriptPath.empty()) return runScript(run);
    if (!opt.screenshotPath.empty()) return takeScreenshot(run);
    if (opt.autoplay) return selfPlay(run, opt.headless || !windowOpens(run) ? Mode::Headless : Mode::Window);
    return play(run);
}
