// A seeded monkey: random touches, taps on interface elements and objects, keys (the back key Escape
// among them), stick and look, time scale and scene loads, driven through the script harness on the
// real scenes. It stops at the first broken rule (a player position that is no number, a scene that did
// not load), and crashes and sanitizer reports end it by themselves.
//
//   monkey [--seed N] [--events N] [--scenes Menu,Scen] [--prefs FILE]
//
// Prints what it did and how many events per second.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/KeyNames.h"
#include "engine/io/SceneLoader.h"
#include "engine/platform/ScriptHarness.h"
#include "engine/ui/RectTransform.h"
#include "game/GameDescription.h"

namespace {

// Defaults for a run without arguments. Two runs with the same seed start from the same random
// generator state.
struct Options {
    uint64_t seed = 1;
    long long events = 20000;
    std::vector<std::string> scenes = {"Menu", "Scen"};
    std::string prefs;
};

// Returns false for an unknown flag or a flag that lacks its value, and main() then prints the
// usage. Text that is no number turns into 0 in atoll, so "--events abc" is refused by the last
// check.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--seed" && more) o.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--events" && more) o.events = std::atoll(argv[++i]);
        else if (a == "--prefs" && more) o.prefs = argv[++i];
        else if (a == "--scenes" && more) {
            // The named scenes replace the defaults. Empty pieces are skipped, so "Menu,,Scen"
            // gives two scenes, while "," gives none and is refused below.
            o.scenes.clear();
            std::stringstream list(argv[++i]);
            for (std::string s; std::getline(list, s, ',');)
                if (!s.empty()) o.scenes.push_back(s);
        } else {
            return false;
        }
    }
    return o.events > 0 && !o.scenes.empty();
}

// A non-empty HEXHOUSE_DATA in the environment wins over the folder compiled in.
std::string dataDir() {
    if (const char* d = std::getenv("HEXHOUSE_DATA"); d && *d) return d;
    return HEXHOUSE_DATA_DIR;
}

/// The harness's designator for an object: its path with every segment quoted; empty when a name
/// cannot be written that way.
std::string designator(const hex::SceneObject& o) {
    const std::string path = o.path();
    std::string out = "\"";
    // Menu/Play becomes "Menu"/"Play". The cast matters where char is signed: bytes of non-ASCII
    // letters would be negative there and count as control characters.
    for (char c : path) {
        if (c == '"' || static_cast<unsigned char>(c) < 0x20) return "";
        if (c == '/') out += "\"/\"";
        else out += c;
    }
    return out + "\"";
}

// One generator feeds the engine seeds, the choice of scenes and the events, so an extra or
// removed draw changes everything that follows for a given seed.
class Monkey {
public:
    explicit Monkey(const Options& o) : opt_(o), rng_(o.seed) {}

    // Returns 0 when all events ran and 1 at the first broken rule. A quit by the game is no
    // failure: the next round starts a fresh engine and goes on with the same event count.
    int run() {
        const auto started = std::chrono::steady_clock::now();
        start();
        for (long long i = 0; i < opt_.events; ++i) {
            if (engine_->quitRequested()) {
                ++counts_["restart"];
                start();
            }
            // The lists hold text, not pointers, so objects destroyed between two surveys leave
            // nothing dangling.
            if (i % 200 == 0) survey();
            const std::string line = nextEvent();
            // Emptied before each event, so a failure report quotes only what the harness said
            // about that event.
            said_.str("");
            // Random aim often misses, so a script error is counted and the run goes on.
            if (harness_->run(line) == hex::ScriptHarness::kScriptError) ++refused_;
            if (!checkRules(line, i)) return 1;
        }
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("monkey: seed %llu, %lld events in %.1f s: %.0f events/s, %lld frames\n",
                    static_cast<unsigned long long>(opt_.seed), opt_.events, s, opt_.events / s,
                    static_cast<long long>(frames_ + engine_->time().frameCount));
        std::string what;
        for (auto& [k, n] : counts_) what += (what.empty() ? "" : ", ") + k + " " + std::to_string(n);
        std::printf("monkey: %s; %lld refused by the harness (a covered element, an object off the screen)\n",
                    what.c_str(), refused_);
        std::printf("monkey: no crash, every scene loaded, the player's position stayed a number\n");
        return 0;
    }

private:
    /// A fresh engine in the first scene (at start, and after the game quit).
    void start() {
        // The harness was built on a reference to the engine and has to go first. The frame count
        // must be read before the engine is destroyed, or the final total would lose those frames.
        harness_.reset();
        if (engine_) frames_ += engine_->time().frameCount;
        engine_.reset();
        hex::EngineConfig cfg;
        cfg.mode = hex::EngineConfig::Mode::Headless;
        cfg.fixedFps = 60;
        // Drawn from the monkey's own generator, so each restart gets a new engine seed that still
        // follows from --seed.
        cfg.seed = rng_();
        cfg.prefsPath = opt_.prefs;
        cfg.dataDir = dataDir();
        cfg.game = game_;
        engine_ = std::make_unique<hex::Engine>(cfg);
        // The variable only has to exist; even an empty value turns the echo on.
        engine_->log().setEcho(std::getenv("MONKEY_LOG") != nullptr);
        engine_->createSystems();
        // The loader has to be in place before loadNow() asks for the first scene.
        hex::SceneLoader::install(*engine_, cfg.dataDir);
        const std::string& first = opt_.scenes[rng_() % opt_.scenes.size()];
        if (!engine_->scenes().loadNow(first)) {
            std::fprintf(stderr, "monkey: scene '%s' did not load\n", first.c_str());
            std::exit(1);
        }
        harness_ = std::make_unique<hex::ScriptHarness>(*engine_, sink_);
    }

    /// The interface elements and objects of the scene as it is now.
    void survey() {
        // Objects with a RectTransform become targets for "press", the others for "tap-object".
        // Those whose path cannot be quoted are left out.
        elements_.clear();
        objects_.clear();
        for (hex::SceneObject* o : engine_->scenes().allObjects()) {
            const std::string d = designator(*o);
            if (d.empty()) continue;
            (o->getComponent<hex::RectTransform>() ? elements_ : objects_).push_back(d);
        }
    }

    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    // A number from 0 to n - 1. n must be above 0, since the remainder by zero is undefined;
    // callers check that their lists are not empty, and parse() refuses an empty scene list.
    int below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    std::string num(float v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.3f", v);
        return b;
    }
    /// A screen point: mostly on the screen, a part of them in the joystick's corner, a few just outside.
    std::string point() {
        const float w = static_cast<float>(engine_->app().screenWidth), h = static_cast<float>(engine_->app().screenHeight);
        // Three in ten points fall in the lower left corner, six anywhere on the screen, and one
        // in an area 50 pixels wider on every side. At 1280 by 720 the corner is 384 by 324
        // pixels.
        const int kind = below(10);
        if (kind < 3) return num(uniform(0, w * 0.3f)) + " " + num(uniform(0, h * 0.45f));
        if (kind < 9) return num(uniform(0, w)) + " " + num(uniform(0, h));
        return num(uniform(-50, w + 50)) + " " + num(uniform(-50, h + 50));
    }
    std::string key() {
        static const char* common[] = {"Escape", "Escape", "W", "A", "S", "D", "Up", "Down", "Left", "Right",
                                       "Space", "Return", "LeftShift", "F11", "Tab", "Backspace"};
        // One key in four is a random letter. The rest come from the list, where Escape stands
        // twice and so has two chances in sixteen.
        if (below(4) == 0) return std::string(1, static_cast<char>('A' + below(26)));
        return common[below(static_cast<int>(std::size(common)))];
    }

    std::string nextEvent() {
        // The limits below are cumulative shares of a thousand: touch takes 260, tap the next 100,
        // and frames the 177 left at the end. When a list is empty its share falls through to the
        // next branch that applies, so 400 without elements becomes a tap on an object, or a key
        // if there are no objects either.
        const int r = below(1000);
        auto count = [&](const char* k) { ++counts_[k]; };
        if (r < 260) {
            count("touch");
            const int finger = below(5);
            // A finger that is up can only go down; one that is down lifts one time in three and
            // otherwise moves. The flag is updated from the phase just chosen, to keep each
            // finger's sequence in order.
            const char* phase = fingerDown_[finger] ? (below(3) == 0 ? "up" : "move") : "down";
            fingerDown_[finger] = std::string(phase) != "up";
            return std::string("touch ") + phase + " " + std::to_string(finger) + " " + point();
        }
        if (r < 360) {
            count("tap");
            return "tap " + point();
        }
        if (r < 440 && !elements_.empty()) {
            count("press");
            return "press " + elements_[below(static_cast<int>(elements_.size()))];
        }
        if (r < 470 && !objects_.empty()) {
            count("tap-object");
            return "tap-object " + objects_[below(static_cast<int>(objects_.size()))];
        }
        if (r < 580) {
            count("key");
            const int how = below(3);
            return std::string("key ") + (how == 0 ? "down " : how == 1 ? "up " : "") + key();
        }
        if (r < 680) {
            count("stick");
            if (below(5) == 0) return "stick release";
            return "stick " + num(uniform(-1.2f, 1.2f)) + " " + num(uniform(-1.2f, 1.2f));
        }
        if (r < 780) {
            count("look");
            if (below(5) == 0) return "look release";
            return "look " + num(uniform(-1.5f, 1.5f)) + " " + num(uniform(-1.5f, 1.5f));
        }
        if (r < 820) {
            count("time scale");
            static const float scales[] = {0, 0.25f, 1, 1, 2, 4, 100};
            return "set time.timeScale " + num(scales[below(static_cast<int>(std::size(scales)))]);
        }
        // Three in a thousand, about 60 loads in the default 20000 events.
        if (r < 823) {
            count("scene load");
            return "load " + opt_.scenes[below(static_cast<int>(opt_.scenes.size()))];
        }
        count("frames");
        return "frames " + std::to_string(1 + below(6));
    }

    bool checkRules(const std::string& line, long long index) {
        // rfind with position 0 tests for a prefix. After "load Scen" the current scene must be
        // named Scen, whatever the harness returned.
        if (line.rfind("load ", 0) == 0 && "load " + engine_->scenes().current().name() != line) {
            std::fprintf(stderr, "monkey: event %lld '%s' left scene '%s'; the harness said:\n%s", index, line.c_str(),
                         engine_->scenes().current().name().c_str(), said_.str().c_str());
            return false;
        }
        // The old scene's names are of no use now, so the lists are refilled without waiting for
        // the next round of 200.
        if (line.rfind("load ", 0) == 0) survey();
        // A scene without a player passes. isfinite() turns down infinities as well as NaN.
        if (hex::SceneObject* player = engine_->scenes().find("Player", true)) {
            const hex::Vector3 p = player->transform().position();
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
                std::fprintf(stderr, "monkey: event %lld '%s': the player's position is no number\n", index, line.c_str());
                return false;
            }
        }
        return true;
    }

    Options opt_;
    std::shared_ptr<const hex::GameDescription> game_ = game::describeGame();
    std::mt19937_64 rng_;
    std::unique_ptr<hex::Engine> engine_;
    // Declared after the engine, so it is destroyed before it.
    std::unique_ptr<hex::ScriptHarness> harness_;
    std::ostringstream said_;  // what the harness said about the last event
    std::ostream& sink_ = said_;
    std::vector<std::string> elements_, objects_;
    // One flag per finger; the size must match the below(5) that picks the finger.
    bool fingerDown_[5] = {};
    std::map<std::string, long long> counts_;
    // Frames of the engines already replaced; the report adds those of the current one.
    long long frames_ = 0;
    long long refused_ = 0;
};

}  // namespace

// Exits with 2 for bad arguments and 1 for a broken rule or a first scene that did not load.
int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: monkey [--seed N] [--events N] [--scenes Menu,Scen] [--prefs FILE]\n");
        return 2;
    }
    return Monkey(o).run();
}
