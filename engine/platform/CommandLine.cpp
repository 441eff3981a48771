/*
 * Turns the argument list of a run into options, checks the files the run will write and builds
 * the help text. Parsing goes through two tables, one of plain flags and one of options with a
 * value, whose entries write straight into one options object; rules that involve several options
 * are tested once the whole list has been read. Errors travel as text, with an empty string
 * meaning success, and the first one ends the work. Parsing leaves the disk alone, so the output
 * paths are examined by a separate call that takes the parsed options and may create the settings
 * folder.
 */
#include "engine/platform/CommandLine.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <system_error>

#include "engine/core/GameDescription.h"

namespace hex {

namespace {

// Accepts a whole decimal number within lo..hi and leaves `out` untouched otherwise. from_chars
// skips no blanks and takes no plus sign, so " 5" and "+5" fail.
bool parseInt(const std::string& s, long long lo, long long hi, long long& out) {
    if (s.empty()) return false;
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it cannot use without calling that an error, so the
    // end pointer must be compared too: "12a" parses as 12 but stops one character early. A number
    // too big for long long is reported through ec.
    if (ec != std::errc() || p != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

// Same contract as parseInt, but stof does the reading, so leading blanks and forms like "1e2" are
// accepted.
bool parseFloat(const std::string& s, float lo, float hi, float& out) {
    if (s.empty()) return false;
    try {
        size_t used = 0;
        const float v = std::stof(s, &used);
        // The isfinite test is needed for "nan", which stof accepts and which would pass both
        // range comparisons, since any comparison with NaN is false.
        if (used != s.size() || !std::isfinite(v) || v < lo || v > hi) return false;
        out = v;
        return true;
    } catch (...) {
        // stof throws both for text that is no number and for one outside float range; either way
        // the caller just gets false.
        return false;
    }
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The size test must come first: the sizes are unsigned, so the subtraction would wrap round
    // for a text shorter than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

/// "a, b or c" (`last` = "or"), "a" alone, "" for none.
std::string listed(const std::vector<std::string>& names, const std::string& last) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) {
        // The separator is written before each name but the first, so two names give "a or b"
        // without a comma, and three give "a, b or c".
        if (i > 0) out += i + 1 == names.size() ? " " + last + " " : ", ";
        out += names[i];
    }
    return out;
}

std::string joined(const std::vector<std::string>& names, const char* sep) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) out += (i ? sep : "") + names[i];
    return out;
}

namespace fs = std::filesystem;

/// A file the run will write: "" when its folder is there and it is no folder itself.
std::string checkOutputFile(const std::string& option, const std::string& path) {
    // With an error_code the filesystem calls report failure through it instead of throwing; a
    // path that cannot be examined counts as not being a folder.
    std::error_code ec;
    if (fs::is_directory(path, ec)) return option + ": '" + path + "' is a folder, not a file";
    const fs::path folder = fs::path(path).parent_path();
    // A bare name such as "run.log" has an empty parent path and means the current folder, so
    // there is nothing to look for.
    if (!folder.empty() && !fs::is_directory(folder, ec))
        return option + ": cannot write '" + path + "': there is no folder '" + folder.string() + "'";
    return "";
}

}  // namespace

// Returns either the options with an empty error, or no options with a one-line error. When an
// option with a value is repeated, the last one wins.
CommandLineResult parseCommandLine(const std::vector<std::string>& args, const GameDescription& game) {
    CommandLineOptions o;
    o.scene = game.startScene;
    using Setter = std::function<std::string(const std::string&)>;  // returns an error or ""
    // The entries point into the local `o`, as the setters below capture it by reference, so
    // neither table may outlive this call. Both -h and --help share one target.
    const std::map<std::string, bool*> flags = {
        {"--headless", &o.headless},        {"--check-scenes", &o.checkScenes},
        {"--list-behaviours", &o.listBehaviours}, {"--autoplay", &o.autoplay},
        {"--help", &o.help},                {"-h", &o.help},
    };
    const std::map<std::string, Setter> valued = {
        {"--scene", [&](const std::string& v) -> std::string {
             if (!game.hasScene(v)) return "--scene: no scene '" + v + "'; the scenes are " + listed(game.scenes, "and");
             o.scene = v;
             return "";
         }},
        {"--difficulty", [&](const std::string& v) -> std::string {
             if (!game.hasDifficulty(v))
                 return "--difficulty: expected " + listed(game.difficulties, "or") + ", got '" + v + "'";
             o.difficulty = v;
             return "";
         }},
        {"--seed", [&](const std::string& v) -> std::string {
             uint64_t s = 0;
             // Reading into an unsigned type makes from_chars refuse a minus sign, so "-1" is an
             // error rather than a huge seed. Values above the 64-bit range fail through ec.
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
             // Splits at the first 'x': "1280x720" gives "1280" and "720". In "800x600x2" the
             // second part is "600x2", which parseInt rejects, and "800x" leaves an empty one,
             // rejected as well.
             if (x == std::string::npos || !parseInt(v.substr(0, x), 16, 16384, w) ||
                 !parseInt(v.substr(x + 1), 16, 16384, h))
                 return "--size: expected WxH (16..16384 each), got '" + v + "'";
             // Both numbers are at most 16384 here, so narrowing to int loses nothing.
             o.width = static_cast<int>(w);
             o.height = static_cast<int>(h);
             return "";
         }},
        {"--ads", [&](const std::string& v) -> std::string {
             if (v != "fill" && v != "nofill" && v != "fail" && v != "showfail")
                 return "--ads: expected fill, nofill, fail or showfail, got '" + v + "'";
             o.ads = v;
             return "";
         }},
        {"--intro", [&](const std::string& v) -> std::string {
             if (v != "play" && v != "skip") return "--intro: expected play or skip, got '" + v + "'";
             o.intro = v;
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
             // The length test turns away a bare ".png", which is four characters with no name
             // before the ending. The ending is compared case by case, so "a.PNG" is refused.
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
        // The cast matters where char is signed: bytes of 0x80 and up would be negative, compare
        // below 0x20 and turn every non-ASCII letter into '?'.
        for (char& ch : e)
            if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) ch = '?';
        if (e.size() > 200) e = e.substr(0, 200) + "...";
        return CommandLineResult{std::nullopt, std::move(e)};
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        if (name.rfind("--", 0) == 0) {
            // Only the first '=' splits, so "--prefs=a=b" has the value "a=b". "--log=" yields a
            // value that is present but empty, which the setter then refuses, instead of the next
            // argument being taken.
            if (auto eq = name.find('='); eq != std::string::npos) {
                inlineValue = name.substr(eq + 1);
                name = name.substr(0, eq);
            }
        }
        if (auto f = flags.find(name); f != flags.end()) {
            // Flags are only ever switched on; "--headless=0" is an error rather than a way to
            // turn one off.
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
            // Advancing `i` here keeps the loop from reading the value again as an option. Only a
            // leading "--" stops a word from being taken, so "--at -5" reaches the setter and
            // fails its range check. A value that does begin with "--" can be given in the
            // "--log=--x" form.
            value = args[++i];
        }
        if (std::string err = v->second(value); !err.empty()) return fail(err);
    }

    // Help skips the combination rules below, so "--headless --help" is accepted, yet a bad option
    // anywhere in the list has already failed in the loop.
    if (o.help) return {o, ""};
    // These rules wait until the loop is done so that the order of the options does not matter:
    // --at may come before --screenshot.
    if (!o.screenshotPath.empty() && !o.screenshotAt) return fail("--screenshot needs --at SECONDS");
    if (o.screenshotAt && o.screenshotPath.empty()) return fail("--at needs --screenshot FILE.png");
    if (o.checkScenes && o.listBehaviours) return fail("choose one of --check-scenes and --list-behaviours");
    if ((o.checkScenes || o.listBehaviours) && (!o.scriptPath.empty() || !o.screenshotPath.empty() || o.autoplay))
        return fail(std::string(o.checkScenes ? "--check-scenes" : "--list-behaviours") +
                    " runs on its own, without --script, --screenshot or --autoplay");
    if (o.autoplay && !o.scriptPath.empty()) return fail("--autoplay and --script both drive the game; choose one");
    // Nothing would drive the game and nothing would be shown: it would run until interrupted.
    if (o.headless && !o.autoplay && o.scriptPath.empty() && o.screenshotPath.empty() && !o.checkScenes &&
        !o.listBehaviours)
        return fail("--headless needs --script FILE or --autoplay (alone it would run with no output until stopped)");
    return {o, ""};
}

// Returns the first problem found, or "" when the run can go on. The settings folder comes last,
// so a bad log or sound path is reported before anything is created.
std::string prepareRunFiles(const CommandLineOptions& o) {
    for (const auto& [option, path] : {std::pair{"--log", &o.logPath}, std::pair{"--audio-wav", &o.audioWavPath}})
        if (!path->empty())
            if (std::string e = checkOutputFile(option, *path); !e.empty()) return e;
    if (o.prefsPath.empty()) return "";
    std::error_code ec;
    if (fs::is_directory(o.prefsPath, ec)) return "--prefs: '" + o.prefsPath + "' is a folder, not a settings file";
    // A settings file in a new folder: make the folder now, so the settings are kept or we say why not.
    const fs::path folder = fs::path(o.prefsPath).parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        // Makes missing parents as well. The error code is tested rather than the returned bool,
        // because false can also mean that there was nothing to create.
        fs::create_directories(folder, ec);
        if (ec) return "--prefs: cannot make the folder '" + folder.string() + "': " + ec.message();
    }
    return "";
}

// Names, scenes and difficulties come from the game description, but option names and defaults
// such as 1280x720 are literals, separate from the tables in parseCommandLine; a new option has to
// be added in both places.
std::string usageText(const GameDescription& game) {
    const std::string difficulties = joined(game.difficulties, "|");
    std::string scenes = joined(game.scenes, ", ");
    auto line = [](std::string left, const std::string& right) {
        // Pads the left part to 26 characters so the descriptions line up. "--headless --script
        // FILE" has 24 and gets two blanks; the --ads entry has 31, so it gets a single blank and
        // its description starts further right.
        if (left.size() < 26) left.resize(26, ' ');
        else left += ' ';
        return "  " + left + right + "\n";
    };
    return "usage: " + game.name + " [options]\n" +
           line("(no mode)", "play in a window, starting in " + game.startScene +
                                   " (no display: self-play headless)") +
           line("--autoplay", "self-play: " + game.selfPlaySummary) +
           line("--headless --script FILE", "run without window or sound device, driven by a script (- = stdin)") +
           line("--headless --autoplay", "self-play without window or sound device") +
           "  --screenshot FILE.png --at SECONDS [--script FILE]  render offscreen and write a PNG\n" +
           line("--check-scenes", "load every scene and prefab, list problems (exit 1 if any)") +
           line("--list-behaviours", "every registered class with its fields and operations") +
           "options:\n" +
           line("--scene NAME", "start scene: " + scenes + " (default " + game.startScene + ")") +
           line("--difficulty " + difficulties, "as the menu's buttons set it") +
           line("--seed N", "random source (default from the clock)") +
           line("--fps N", "fixed frame step of headless and screenshot runs (default 60)") +
           line("--prefs FILE", "settings file (default under $XDG_CONFIG_HOME; a missing folder is made)") +
           line("--size WxH", "screen size (default 1280x720)") +
           line("--ads fill|nofill|fail|showfail", "what the local advertising back-end does (default fill)") +
           line("--intro play|skip", "the level's intro (default: played, skipped in script and screenshot runs)") +
           line("--log FILE", "also write the log to FILE") +
           line("--audio-wav FILE", "write the mixed sound of the run to FILE") +
           line("--help", "this text") +
           "a bad option, or a file that cannot be written, prints one line and exits 2\n";
}

}  // namespace hex
