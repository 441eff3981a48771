#pragma once
// The program's command line, parsed without side effects so that tests can feed it anything. The
// game's description says which scenes and difficulties there are.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hex {

struct GameDescription;

struct CommandLineOptions {
    std::string scene;               // the game's start scene unless --scene names another
    std::string difficulty;          // "" = leave the flags alone; easy | medium | hard
    std::optional<uint64_t> seed;    // none: from the clock
    float fps = 60;                  // fixed step of headless and screenshot runs
    std::string prefsPath;           // "" = the default settings file
    int width = 1280;
    int height = 720;
    std::string ads = "fill";        // fill | nofill | fail | showfail
    std::string intro;               // "" = by mode (played in play and self-play); play | skip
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
CommandLineResult parseCommandLine(const std::vector<std::string>& args, const GameDescription& game);
std::string usageText(const GameDescription& game);

/// Checks the log, the sound recording and the settings file before the run starts, and makes the
/// settings file's folder: "" when all is well, else one line naming the option and the problem.
std::string prepareRunFiles(const CommandLineOptions& options);

}  // namespace hex
