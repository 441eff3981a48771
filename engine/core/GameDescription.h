#pragma once
// What the engine is told about the game it runs. The game fills one, the program hands it to every
// engine it makes (EngineConfig::game); the engine itself names no scene or object of any game.
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace hex {

class Engine;
struct PlatformHooks;

struct GameDescription {
    std::string name;                       // the program's name in its messages
    std::vector<std::string> scenes;        // the build list: a scene's build index is its place here
    std::string startScene;                 // where a run starts without --scene
    std::set<std::string> tags;             // every tag the game compares or assigns (the scene check)
    /// The scene check's look at the game's own wiring (rows it writes into classes by name, ...): one
    /// line per problem.
    std::function<std::vector<std::string>()> checkCode;
    std::vector<std::string> difficulties;  // names --difficulty accepts, easiest first
    /// Sets the difficulty the game plays at, as its own menu would.
    std::function<void(const std::string& difficulty)> chooseDifficulty;
    /// Whether a start of the level plays the game's intro first (--intro).
    std::function<void(bool play)> chooseIntro;
    std::string selfPlaySummary;            // what --autoplay does, for --help
    /// --autoplay: starts the game's self-play in the loaded scene.
    std::function<void(Engine&)> startSelfPlay;
    /// Adds the game's side of the script harness (its player's controls and body) to `hooks`, for one
    /// harness on `engine`; state the hooks keep lives in them, so it ends with the harness.
    std::function<void(Engine&, PlatformHooks& hooks)> addHarnessHooks;

    bool hasScene(const std::string& scene) const;
    bool hasDifficulty(const std::string& difficulty) const;
};

}  // namespace hex
