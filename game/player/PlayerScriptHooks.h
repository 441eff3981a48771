#pragma once

namespace hex {
class Engine;
struct PlatformHooks;
}  // namespace hex

namespace game {

/// The player's side of the script harness: `stick` drags the on-screen stick with a finger of its own
/// (held by these hooks, so it ends with the harness), `look` deflects the look pad, `face` turns
/// "Player" and its "Main Camera" and keeps the look code's tilt in step.
void addPlayerHarnessHooks(hex::Engine& engine, hex::PlatformHooks& hooks);

}  // namespace game
