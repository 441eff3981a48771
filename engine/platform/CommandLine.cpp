#include "engine/platform/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace hex {

namespace {

bool parseInt(const std::string& s, long long lo, long long hi, long long& out) {
    if (s.empty()) return false;
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool parseFloat(const std::string& s, float lo, float hi, float& out) {
    if (s.empty()) return false;
    try {
        size_t used = 0;
        const float v = std::stof(s, &used);
        if (used != s.size() || !std::isfinite(v) || v < lo || v > hi) return false;
        out = v;
        return true;
    } catch (...) {
        return false;
    }
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLineOptions o;
    using Setter = std::function<std::string(const std::string&)>;  // returns an error or ""
    const std::map<std::string, bool*> flags = {
        {"--headless", &o.headless},        {"--check-scenes", &o.checkScenes},
        {"--list-behaviours", &o.listBehaviours}, {"--autoplay", &o.autoplay},
        {"--help", &o.help},                {"-h", &o.help},
    };
    const std::map<std::string, Setter> valued = {
        {"--scene", [&](const std::string& v) -> std::string {
             if (v.empty() || v.find('/') != std::string::npos || v.find("..") != std::string::npos)
                 return "--scene: '" + v + "' is not a scene name";
             o.scene = v;
             return "";
         }},
        {"--difficulty", [&](const std::string& v) -> std::string {
             if (v != "easy" && v != "medium" && v != "hard")
                 return "--difficulty: expected easy, medium or hard, got '" + v + "'";
             o.difficulty = v;
             return "";
         }},
        {"--seed", [&](const std::string& v) -> std::string {
             uint64_t s = 0;
             auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
             if (v.empty() || ec != std::errc() || p != v.data() + v.size())
                 return "--seed: expected a non-negative integer, got '" + v + "'";
             o.seed = s;
             return "";
         }},
        {"--fps", [&](const std::string& v) -> std::string {
             if (!parseFloat(v, 1, 1000, o.fps)) return "--fps: expected a number from 1 to 1000, got '" + v + "'";
             return "";
         }},
        {"--prefs", [&](const std::string& v) -> std::string {
             if (v.empty()) return "--prefs: expected a file name";
             o.prefsPath = v;
             return "";
         }},
        {"--size", [&](const std::string& v) -> std::string {
             const size_t x = v.find('x');
             long long w = 0, h = 0;
             if (x == std::string::npos || !parseInt(v.substr(0, x), 16, 16384, w) ||
                 !parseInt(v.substr(x + 1), 16, 16384, h))
                 return "--size: expected WxH (16..16384 each), got '" + v + "'";
             o.width = static_cast<int>(w);
             o.height = static_cast<int>(h);
             return "";
         }},
        {"--ads", [&](const std::string& v) -> std::string {
             if (v != "fill" && v != "nofill" && v != "fail")
                 return "--ads: expected fill, nofill or fail, got '" + v + "'";
             o.ads = v;
             return "";
         }},
        {"--log", [&](const std::string& v) -> std::string {
             if (v.empty()) return "--log: expected a file name";
             o.logPath = v;
             return "";
         }},
        {"--audio-wav", [&](const std::string& v) -> std::string {
             if (v.empty()) return "--audio-wav: expected a file name";
             o.audioWavPath = v;
             return "";
         }},
        {"--script", [&](const std::string& v) -> std::string {
             if (v.empty()) return "--script: expected a file name or -";
             o.scriptPath = v;
             return "";
         }},
        {"--screenshot", [&](const std::string& v) -> std::string {
             if (!endsWith(v, ".png") || v.size() < 5) return "--screenshot: expected FILE.png, got '" + v + "'";
             o.screenshotPath = v;
             return "";
         }},
        {"--at", [&](const std::string& v) -> std::string {
             float at = 0;
             if (!parseFloat(v, 0, 86400, at)) return "--at: expected seconds (0 or more), got '" + v + "'";
             o.screenshotAt = at;
             return "";
         }},
    };

    // Errors quote what was typed; keep them one printable line whatever it was.
    auto fail = [](std::string e) {
        for (char& ch : e)
            if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) ch = '?';
        if (e.size() > 200) e = e.substr(0, 200) + "...";
        return CommandLineResult{std::nullopt, std::move(e)};
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        if (name.rfind("--", 0) == 0) {
            if (auto eq = name.find('='); eq != std::string::npos) {
                inlineValue = name.substr(eq + 1);
                name = name.substr(0, eq);
            }
        }
        if (auto f = flags.find(name); f != flags.end()) {
            if (inlineValue) return fail(name + " takes no value");
            *f->second = true;
            continue;
        }
        auto v = valued.find(name);
        if (v == valued.end()) {
            if (name.rfind("-", 0) == 0) return fail("unknown option '" + name + "' (try --help)");
            return fail("unexpected argument '" + name + "' (try --help)");
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else {
            // "-" is a value (standard input), any other dash word is the next option.
            if (i + 1 >= args.size() || (args[i + 1].rfind("--", 0) == 0)) return fail(name + " needs a value");
            value = args[++i];
        }
        if (std::string err = v->second(value); !err.empty()) return fail(err);
    }

    if (o.help) return {o, ""};
    if (!o.screenshotPath.empty() && !o.screenshotAt) return fail("--screenshot needs --at SECONDS");
    if (o.screenshotAt && o.screenshotPath.empty()) return fail("--at needs --screenshot FILE.png");
    if (o.checkScenes && o.listBehaviours) return fail("choose one of --check-scenes and --list-behaviours");
    if ((o.checkScenes || o.listBehaviours) && (!o.scriptPath.empty() || !o.screenshotPath.empty() || o.autoplay))
        return fail(std::string(o.checkScenes ? "--check-scenes" : "--list-behaviours") +
                    " runs on its own, without --script, --screenshot or --autoplay");
    if (o.autoplay && !o.scriptPath.empty()) return fail("--autoplay and --script both drive the game; choose one");
    return {o, ""};
}

std::string usageText() {
    return "usage: hexhouse [options]\n"
           "  (no mode)                 play in a window, starting at the menu\n"
           "  --autoplay                the game plays itself to an ending\n"
           "  --headless --script FILE  run without window or sound device, driven by a script (- = stdin)\n"
           "  --screenshot FILE.png --at SECONDS [--script FILE]  render offscreen and write a PNG\n"
           "  --check-scenes            load every scene and prefab, list problems (exit 1 if any)\n"
           "  --list-behaviours         every registered class with its fields and operations\n"
           "options:\n"
           "  --scene NAME              start scene (default Scen)\n"
           "  --difficulty easy|medium|hard   as the menu's buttons set it\n"
           "  --seed N                  random source (default from the clock)\n"
           "  --fps N                   fixed frame step of headless and screenshot runs (default 60)\n"
           "  --prefs FILE              settings file (default under $XDG_CONFIG_HOME)\n"
           "  --size WxH                screen size (default 1280x720)\n"
           "  --ads fill|nofill|fail    behaviour of the advertising layer\n"
           "  --log FILE                also write the log to FILE\n"
           "  --audio-wav FILE          write the mixed sound of the run to FILE\n"
           "  --help                    this text\n";
}

}  // namespace hex
