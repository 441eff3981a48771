// The program's command line: every option, and the one-line errors that make it exit 2.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/CommandLine.h"

using namespace hex;

namespace {

struct Good {
    std::vector<std::string> args;
    std::function<bool(const CommandLineOptions&)> holds;
    const char* what;
};

TEST(CommandLine, NoArgumentsGiveTheDefaults) {
    const auto r = parseCommandLine({});
    ASSERT_TRUE(r.options) << r.error;
    const CommandLineOptions& o = *r.options;
    EXPECT_EQ(o.scene, "Scen");
    EXPECT_EQ(o.difficulty, "");
    EXPECT_FALSE(o.seed);
    EXPECT_EQ(o.fps, 60);
    EXPECT_EQ(o.width, 1280);
    EXPECT_EQ(o.height, 720);
    EXPECT_EQ(o.ads, "fill");
    EXPECT_FALSE(o.headless || o.checkScenes || o.listBehaviours || o.autoplay || o.help);
    EXPECT_TRUE(o.scriptPath.empty() && o.screenshotPath.empty() && o.prefsPath.empty());
}

TEST(CommandLine, GoodOptionsLandInTheirFields) {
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
        {{"--log", "run.log"}, [](auto& o) { return o.logPath == "run.log"; }, "log"},
        {{"--audio-wav", "out.wav"}, [](auto& o) { return o.audioWavPath == "out.wav"; }, "wav"},
        {{"--headless", "--script", "-"}, [](auto& o) { return o.headless && o.scriptPath == "-"; }, "stdin script"},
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
        const auto r = parseCommandLine(c.args);
        ASSERT_TRUE(r.options) << c.what << ": " << r.error;
        EXPECT_TRUE(c.holds(*r.options)) << c.what;
    }
}

TEST(CommandLine, BadOptionsGiveOneLineNamingTheProblem) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"-x"}, "unknown option '-x'"},
        {{"Scen"}, "unexpected argument 'Scen'"},
        {{"--scene"}, "--scene needs a value"},
        {{"--scene", "--headless"}, "--scene needs a value"},
        {{"--scene", "../etc/passwd"}, "not a scene name"},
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
        {{"--ads", "maybe"}, "--ads: expected fill, nofill or fail"},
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
        const auto r = parseCommandLine(args);
        std::string joined;
        for (auto& a : args) joined += a + " ";
        ASSERT_FALSE(r.options) << joined;
        EXPECT_NE(r.error.find(message), std::string::npos) << joined << "-> " << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << "one line: " << r.error;
    }
}

TEST(CommandLine, UsageNamesEveryOption) {
    const std::string u = usageText();
    for (const char* opt : {"--scene", "--difficulty", "--seed", "--fps", "--prefs", "--size", "--ads", "--log",
                            "--audio-wav", "--headless", "--script", "--screenshot", "--at", "--check-scenes",
                            "--list-behaviours", "--autoplay", "--help"})
        EXPECT_NE(u.find(opt), std::string::npos) << opt;
}

// Random argv from pieces of real options and junk: always either options or a one-line error.
TEST(CommandLine, RandomArgumentsNeverCrash) {
    const std::vector<std::string> pieces = {
        "--scene", "--difficulty", "--seed", "--fps", "--prefs", "--size", "--ads", "--log", "--audio-wav",
        "--headless", "--script", "--screenshot", "--at", "--check-scenes", "--list-behaviours", "--autoplay",
        "--help", "-", "--", "=", "easy", "hard", "1x1", "16x16", "x", "0", "-0", "1e40", "60", "a.png",
        "--fps=", "--size=20x20", "--seed=", "\xff\xfe", "", " ", "nofill", "Menu"};
    std::mt19937 rng(20261223);
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> args;
        const int n = static_cast<int>(rng() % 7);
        for (int i = 0; i < n; ++i) {
            if (rng() % 5 == 0) {
                std::string junk;
                for (int k = static_cast<int>(rng() % 12); k > 0; --k) junk += static_cast<char>(rng() % 256);
                args.push_back(junk);
            } else {
                std::string p = pieces[rng() % pieces.size()];
                if (rng() % 4 == 0) p += pieces[rng() % pieces.size()];
                args.push_back(p);
            }
        }
        const auto r = parseCommandLine(args);
        if (!r.options) {
            EXPECT_FALSE(r.error.empty());
            EXPECT_EQ(r.error.find('\n'), std::string::npos);
        }
    }
}

}  // namespace
