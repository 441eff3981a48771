#pragma once
// The program's command line, parsed without side effects so that tests can feed it anything.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hex {

struct CommandLineOptions {
    // The level until the menu's screens are built; then "Menu", where every road starts.
    std::string scene = "Scen";
    std::string difficulty;          // "" = leave the flags alone; easy | medium | hard
    std::optional<uint64_t> seed;    // none: from the clock
    float fps = 60;                  // fixed step of headless and screenshot runs
    std::string prefsPath;           // "" = the default settings file
    int width = 1280;
    int height = 720;
    std::string ads = "fill";        // fill | nofill | fail
    std::string logPath;
    std::string audioWavPath;
    bool headless = false;
    std::string scriptPath;          // "-" = standard input; "" = no script
    std::string screenshotPath;
    std::optional<float> screenshotAt;
    bool checkScenes = false;
    bool listBehaviours = false;
    bool autoplay = false;
    bool help = false;
};

struct CommandLineResult {
    std::optional<CommandLineOptions> options;
    std::string error;  // one line, set when options is empty
};

/// `args` without the program name. Accepts "--opt value" and "--opt=value".
CommandLineResult parseCommandLine(const std::vector<std::string>& args);
std::string usageText();

}  // namespace hex
