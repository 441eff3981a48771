#pragma once
// Places where the UI, rendering, physics and game sides plug into the program and the script harness.
// The platform layer does not know them. The engine's own sides set theirs once in platformHooks();
// the game's come from its description, per harness (harnessHooks). An empty hook means the feature is
// not in this build.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace hex {

class Engine;
struct EngineConfig;
class SceneObject;

struct PlatformHooks {
    // Script harness: UI.
    /// Taps the centre of a UI element through the real pointer path. False with `error` set when the
    /// object is no UI element.
    std::function<bool(Engine&, SceneObject& target, std::string& error)> press;
    /// Holds the movement joystick at (x, y) in [-1, 1] / lets it go.
    std::function<void(Engine&, Vector2 reading)> stick;
    std::function<void(Engine&)> stickRelease;
    /// Holds the look pad at (h, v) / lets it go.
    std::function<void(Engine&, Vector2 axes)> look;
    std::function<void(Engine&)> lookRelease;

    // Script harness: rendering.
    /// Screen point (pixels, origin bottom-left) of an object's on-screen centre; none when off screen.
    std::function<std::optional<Vector2>(Engine&, SceneObject& target)> screenPoint;
    /// Writes the current frame to a PNG. False with `error` set when it could not.
    std::function<bool(Engine&, const std::string& file, std::string& error)> screenshot;

    // Script harness: player (the game's side).
    /// Objects `face` turns: the body about the vertical axis, its head (may be empty) up and down.
    std::string player;
    std::string playerHead;
    /// An object was moved by `teleport` (a character mover resyncs its body here).
    std::function<void(Engine&, SceneObject& moved, const Vector3& position)> teleported;
    /// `face` turned the player to these angles (a look control resyncs its own angles here).
    std::function<void(Engine&, float yaw, float pitch)> faced;

    // Program.
    /// Window mode, asked before the engine is made: false when the renderer cannot open a window of
    /// that size (the program then runs --autoplay headless).
    std::function<bool(const EngineConfig&)> windowAvailable;
};

/// The engine's own wiring (UI, rendering), filled as its parts start.
PlatformHooks& platformHooks();
/// What a script harness on `engine` uses: the engine's wiring plus the hooks of the engine's game,
/// made afresh for this harness.
PlatformHooks harnessHooks(Engine& engine);

}  // namespace hex
