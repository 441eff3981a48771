// The program's command line: every option, and the one-line errors that make it exit 2.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameDescription.h"
#include "engine/platform/CommandLine.h"

using namespace hex;
namespace fs = std::filesystem;

namespace {

// A game of our own: the parser takes scenes and difficulties from the description, not from hexhouse.
const GameDescription& testGame() {
    // Built once, on the first call, and returned by reference, so parse() and the usage test read
    // the same description and it outlives every result made from it.
    static const GameDescription game = [] {
        GameDescription g;
        g.name = "tester";
        // Names are matched whole and with their case: "Scen" is accepted, while "level" is
        // refused below although "Level" is listed.
        g.scenes = {"Title", "Level", "Scen"};
        // Deliberately not the first scene in the list: a default of "Level" can only come from
        // this field, not from taking scenes[0], which is "Title".
        g.startScene = "Level";
        // The order shows in the texts: the error reads "easy, medium or hard" and the usage reads
        // "easy|medium|hard".
        g.difficulties = {"easy", "medium", "hard"};
        g.selfPlaySummary = "walks between the posts, then the program ends";
        return g;
    }();
    return game;
}

// The list holds only what follows the program's name, so its first element is already parsed as
// an option: {"Scen"} gives "unexpected argument 'Scen'".
CommandLineResult parse(const std::vector<std::string>& args) { return parseCommandLine(args, testGame()); }

// One accepted command line. The check is a predicate because the fields differ in type (text,
// numbers, flags, optionals), and `what` labels the case when it fails.
struct Good {
    std::vector<std::string> args;
    std::function<bool(const CommandLineOptions&)> holds;
    const char* what;
};

TEST(CommandLine, NoArgumentsGiveTheDefaults) {
    const auto r = parse({});
    ASSERT_TRUE(r.options) << r.error;
    const CommandLineOptions& o = *r.options;
    EXPECT_EQ(o.scene, "Level");
    // Empty means no difficulty was asked for; it is not one of the game's own names.
    EXPECT_EQ(o.difficulty, "");
    // The seed is optional, so leaving it out stays distinct from `--seed 0`, which has its own
    // case below.
    EXPECT_FALSE(o.seed);
    EXPECT_EQ(o.fps, 60);
    EXPECT_EQ(o.width, 1280);
    EXPECT_EQ(o.height, 720);
    EXPECT_EQ(o.ads, "fill");
    // Joined by "or", so one flag that is on by default fails the line without saying which.
    EXPECT_FALSE(o.headless || o.checkScenes || o.listBehaviours || o.autoplay || o.help);
    EXPECT_TRUE(o.scriptPath.empty() && o.screenshotPath.empty() && o.prefsPath.empty());
}

TEST(CommandLine, GoodOptionsLandInTheirFields) {
    // The comparisons with 12.5 and 2.5 are exact because both are sums of powers of two, which a
    // float holds without rounding. The largest seed is 2^64 - 1, the top of an unsigned 64-bit
    // integer. `--headless` is accepted here with a script, autoplay, a scene check or a
    // screenshot, so each of those counts as something for it to run.
    const std::vector<Good> cases = {
        {{"--scene", "Scen"}, [](auto& o) { return o.scene == "Scen"; }, "scene"},
        {{"--scene=Scen"}, [](auto& o) { return o.scene == "Scen"; }, "scene with ="},
        {{"--difficulty", "easy"}, [](auto& o) { return o.difficulty == "easy"; }, "easy"},
        {{"--difficulty", "hard"}, [](auto& o) { return o.difficulty == "hard"; }, "hard"},
        {{"--seed", "18446744073709551615"}, [](auto& o) { return o.seed && *o.seed == 18446744073709551615ull; },
         "largest seed"},
        {{"--seed", "0"}, [](auto& o) { return o.seed && *o.seed == 0; }, "seed 0"},
        {{"--fps", "30"}, [](auto& o) { return o.fps == 30; }, "fps"},
        {{"--fps=12.5"}, [](auto& o) { return o.fps == 12.5f; }, "fractional fps"},
        {{"--prefs", "/tmp/p.json"}, [](auto& o) { return o.prefsPath == "/tmp/p.json"; }, "prefs"},
        {{"--size", "800x600"}, [](auto& o) { return o.width == 800 && o.height == 600; }, "size"},
        {{"--ads", "nofill"}, [](auto& o) { return o.ads == "nofill"; }, "ads nofill"},
        {{"--ads", "fail"}, [](auto& o) { return o.ads == "fail"; }, "ads fail"},
        {{"--ads", "showfail"}, [](auto& o) { return o.ads == "showfail"; }, "ads showfail"},
        {{"--intro", "play"}, [](auto& o) { return o.intro == "play"; }, "intro played"},
        {{"--intro=skip"}, [](auto& o) { return o.intro == "skip"; }, "intro skipped"},
        {{"--scene", "Scen"}, [](auto& o) { return o.intro.empty(); }, "intro left to the mode"},
        {{"--log", "run.log"}, [](auto& o) { return o.logPath == "run.log"; }, "log"},
        {{"--audio-wav", "out.wav"}, [](auto& o) { return o.audioWavPath == "out.wav"; }, "wav"},
        {{"--scene", "Title"}, [](auto& o) { return o.scene == "Title"; }, "another scene of the game"},
        {{"--headless", "--script", "-"}, [](auto& o) { return o.headless && o.scriptPath == "-"; }, "stdin script"},
        {{"--headless", "--screenshot", "a.png", "--at", "1"}, [](auto& o) { return o.headless; }, "headless shot"},
        {{"--headless", "--check-scenes"}, [](auto& o) { return o.checkScenes; }, "headless check"},
        {{"--screenshot", "a.png", "--at", "2.5"},
         [](auto& o) { return o.screenshotPath == "a.png" && o.screenshotAt && *o.screenshotAt == 2.5f; }, "shot"},
        {{"--screenshot", "a.png", "--at", "0", "--script", "s.txt"},
         [](auto& o) { return o.scriptPath == "s.txt" && *o.screenshotAt == 0; }, "shot with script"},
        {{"--check-scenes"}, [](auto& o) { return o.checkScenes; }, "check"},
        {{"--list-behaviours"}, [](auto& o) { return o.listBehaviours; }, "list"},
        {{"--autoplay", "--headless"}, [](auto& o) { return o.autoplay && o.headless; }, "autoplay"},
        {{"--help"}, [](auto& o) { return o.help; }, "help"},
        {{"-h"}, [](auto& o) { return o.help; }, "short help"},
        // Help wins over combinations that would be refused.
        {{"--help", "--check-scenes", "--list-behaviours"}, [](auto& o) { return o.help; }, "help first"},
        {{"--fps", "10", "--fps", "20"}, [](auto& o) { return o.fps == 20; }, "last one counts"},
    };
    for (const Good& c : cases) {
        const auto r = parse(c.args);
        // Must be an ASSERT: the next line dereferences the options, which are absent after a
        // refusal. The error is printed to show why the parser said no.
        ASSERT_TRUE(r.options) << c.what << ": " << r.error;
        EXPECT_TRUE(c.holds(*r.options)) << c.what;
    }
}

TEST(CommandLine, BadOptionsGiveOneLineNamingTheProblem) {
    // Each message is only a piece of the expected error, so a case pins down as much wording as
    // it cares about. Note how values are told from options: `--scene --headless` lacks a value,
    // as the second word is not swallowed, yet in `--seed -1` the "-1" is taken as the value and
    // then refused by the number check.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"-x"}, "unknown option '-x'"},
        {{"Scen"}, "unexpected argument 'Scen'"},
        {{"--scene"}, "--scene needs a value"},
        {{"--scene", "--headless"}, "--scene needs a value"},
        {{"--scene", "Nope"}, "--scene: no scene 'Nope'; the scenes are Title, Level and Scen"},
        {{"--scene", "../etc/passwd"}, "no scene '../etc/passwd'"},
        {{"--scene", "level"}, "no scene 'level'"},
        {{"--headless"}, "--headless needs --script FILE or --autoplay"},
        {{"--headless", "--seed", "3"}, "--headless needs --script FILE or --autoplay"},
        {{"--difficulty", "nightmare"}, "expected easy, medium or hard, got 'nightmare'"},
        {{"--difficulty", "Easy"}, "got 'Easy'"},
        {{"--seed", "-1"}, "--seed: expected a non-negative integer"},
        {{"--seed", "12abc"}, "--seed"},
        {{"--seed", "99999999999999999999999"}, "--seed"},
        {{"--fps", "0"}, "--fps: expected a number from 1 to 1000"},
        {{"--fps", "nan"}, "--fps"},
        {{"--fps", "60fps"}, "--fps"},
        {{"--size", "1280"}, "--size: expected WxH"},
        {{"--size", "1280x"}, "--size"},
        {{"--size", "0x720"}, "--size"},
        {{"--size", "99999x720"}, "--size"},
        {{"--ads", "maybe"}, "--ads: expected fill, nofill, fail or showfail"},
        {{"--intro", "yes"}, "--intro: expected play or skip, got 'yes'"},
        {{"--screenshot", "shot.jpg", "--at", "1"}, "--screenshot: expected FILE.png"},
        {{"--screenshot", "shot.png"}, "--screenshot needs --at SECONDS"},
        {{"--at", "3"}, "--at needs --screenshot"},
        {{"--screenshot", "a.png", "--at", "-1"}, "--at: expected seconds"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--check-scenes", "--list-behaviours"}, "choose one of"},
        {{"--check-scenes", "--script", "s"}, "--check-scenes runs on its own"},
        {{"--autoplay", "--script", "s"}, "choose one"},
        {{"--log="}, "--log: expected a file name"},
    };
    for (const auto& [args, message] : cases) {
        const auto r = parse(args);
        std::string joined;
        // These cases carry no label, so the arguments joined by spaces identify the failing one.
        for (auto& a : args) joined += a + " ";
        ASSERT_FALSE(r.options) << joined;
        // Found anywhere in the error, unlike the run-file test below, which wants its text at the
        // very start.
        EXPECT_NE(r.error.find(message), std::string::npos) << joined << "-> " << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << "one line: " << r.error;
    }
}

TEST(CommandLine, UsageNamesEveryOptionAndSaysWhatTheGameDoes) {
    // Generated from the description, so the expected lines further down are made of testGame()'s
    // name, start scene, scenes, summary and difficulties.
    const std::string u = usageText(testGame());
    for (const char* opt : {"--scene", "--difficulty", "--seed", "--fps", "--prefs", "--size", "--ads", "--log",
                            "--audio-wav", "--headless", "--script", "--screenshot", "--at", "--check-scenes",
                            "--list-behaviours", "--autoplay", "--help"})
        EXPECT_NE(u.find(opt), std::string::npos) << opt;
    for (const char* said : {"usage: tester", "starting in Level", "self-play: walks between the posts, then the program ends",
                             "Title, Level, Scen (default Level)", "--difficulty easy|medium|hard"})
        EXPECT_NE(u.find(said), std::string::npos) << said << "\n" << u;
    // Neither text occurs in testGame(), whose summary says "ends", not "ending". The search is
    // for bare letters, so fixed help text with a word such as "sending" would fail here too.
    EXPECT_EQ(u.find("menu,"), std::string::npos) << u;
    EXPECT_EQ(u.find("ending"), std::string::npos) << u;
}

// Files a run writes are checked before it starts: a missing folder or a folder in place of a file is
// one line naming the option; the settings file's folder is made, so its settings are kept.
TEST(CommandLine, RunFilesAreCheckedBeforeTheRun) {
    // The process id keeps test processes running side by side out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("hexhouse-cli-" + std::to_string(::getpid()));
    // Clears leftovers from an earlier process that had the same id; remove_all does nothing when
    // the path does not exist.
    fs::remove_all(dir);
    // Makes the parent as well. "folder" stands where a file is expected, while "missing" is left
    // uncreated for the cases that need an absent folder.
    fs::create_directories(dir / "folder");
    const std::string d = dir.string();
    struct Case {
        std::vector<std::string> args;
        // The start of the expected message, not necessarily all of it.
        std::string problem;  // "" = no problem
    };
    const std::vector<Case> cases = {
        {{"--log", d + "/run.log", "--audio-wav", d + "/run.wav", "--prefs", d + "/p.json"}, ""},
        {{"--log", "run.log"}, ""},  // the working folder
        {{"--log", d + "/missing/run.log"}, "--log: cannot write '" + d + "/missing/run.log': there is no folder '" + d + "/missing'"},
        {{"--log", d + "/folder"}, "--log: '" + d + "/folder' is a folder, not a file"},
        {{"--check-scenes", "--log", d + "/missing/x.log"}, "--log: cannot write"},
        {{"--audio-wav", d + "/missing/a.wav"}, "--audio-wav: cannot write '" + d + "/missing/a.wav'"},
        {{"--audio-wav", d + "/folder"}, "--audio-wav: '" + d + "/folder' is a folder"},
        {{"--prefs", d + "/folder"}, "--prefs: '" + d + "/folder' is a folder, not a settings file"},
        {{"--prefs", d + "/new/deeper/p.json"}, ""},
    };
    for (const Case& c : cases) {
        const auto r = parse(c.args);
        // Parsing succeeds even for the unusable paths: the disk is looked at by prepareRunFiles,
        // not by the parser.
        ASSERT_TRUE(r.options) << r.error;
        const std::string problem = prepareRunFiles(*r.options);
        // rfind with position 0 can only match at the beginning, so this is a "starts with" test:
        // "--log: cannot write" accepts any ending, but nothing before it.
        if (c.problem.empty()) EXPECT_EQ(problem, "") << c.args[1];
        else EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << c.args[1] << " -> " << problem;
        EXPECT_EQ(problem.find('\n'), std::string::npos);
    }
    // Two levels were absent, so the whole chain of folders is made for the settings file.
    EXPECT_TRUE(fs::is_directory(dir / "new" / "deeper"));
    // The log and sound cases that named this folder reported it and did not create it.
    EXPECT_FALSE(fs::exists(dir / "missing"));

    // A folder that cannot be made (a file is in the way).
    std::ofstream(dir / "plain") << "x";
    // "plain" is a regular file, already written and closed because the stream above was a
    // temporary, so no folder of that name can be made.
    const auto r = parse({"--prefs", d + "/plain/p.json"});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(prepareRunFiles(*r.options).rfind("--prefs: cannot make the folder '" + d + "/plain'", 0), 0u);
    fs::remove_all(dir);
}

// Random argv from pieces of real options and junk: always either options or a one-line error.
TEST(CommandLine, RandomArgumentsNeverCrash) {
    // Option names, good and bad values, and halves such as "--fps=" that become whole when
    // another piece is glued on: "--fps=" and "60" make "--fps=60".
    const std::vector<std::string> pieces = {
        "--scene", "--difficulty", "--seed", "--fps", "--prefs", "--size", "--ads", "--log", "--audio-wav",
        "--headless", "--script", "--screenshot", "--at", "--check-scenes", "--list-behaviours", "--autoplay",
        "--help", "-", "--", "=", "easy", "hard", "1x1", "16x16", "x", "0", "-0", "1e40", "60", "a.png",
        "--fps=", "--size=20x20", "--seed=", "\xff\xfe", "", " ", "nofill", "Menu"};
    // A fixed seed, and plain remainders rather than library distributions, give the same
    // arguments on every run, so a failing round can be repeated.
    std::mt19937 rng(20261223);
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> args;
        // From 0 to 6 arguments; none at all is valid and gives the defaults.
        const int n = static_cast<int>(rng() % 7);
        for (int i = 0; i < n; ++i) {
            if (rng() % 5 == 0) {
                std::string junk;
                // Up to 11 bytes of any value, zero and newline included. A newline matters most:
                // an error that quotes the argument must still fit on one line.
                for (int k = static_cast<int>(rng() % 12); k > 0; --k) junk += static_cast<char>(rng() % 256);
                args.push_back(junk);
            } else {
                std::string p = pieces[rng() % pieces.size()];
                // One time in four a second piece is joined without a space, which yields forms
                // like "--seed=0" as well as nonsense like "--scene--at".
                if (rng() % 4 == 0) p += pieces[rng() % pieces.size()];
                args.push_back(p);
            }
        }
        // Only parsed, never passed to prepareRunFiles, so a random `--prefs` path does not have
        // its folder made. Accepted options are not examined; for them it is enough that parsing
        // returned.
        const auto r = parse(args);
        if (!r.options) {
            EXPECT_FALSE(r.error.empty());
            EXPECT_EQ(r.error.find('\n'), std::string::npos);
        }
    }
}

}  // namespace
