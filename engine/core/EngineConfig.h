#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace hex {

struct GameDescription;

/// How this run of the program was started. Systems read it when they are created.
struct EngineConfig {
    enum class Mode { Window, Headless, Offscreen };
    Mode mode = Mode::Headless;
    int width = 1280;
    int height = 720;
    float fixedFps = 60;          // frame step of headless and offscreen runs
    uint64_t seed = 1;
    std::string prefsPath;        // "" = the default settings file
    std::string audioWavPath;     // "" = no recording
    std::string adsMode = "fill"; // fill | nofill | fail | showfail
    std::string dataDir;          // scenes/ folder
    bool audioDevice = false;     // try the machine's sound card
    /// The game this run plays: its build list and hooks. None for engine tests of their own scenes.
    std::shared_ptr<const GameDescription> game;
};

}  // namespace hex
