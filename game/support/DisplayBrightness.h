#pragma once
// The player's display brightness, stored in percent: read (a value outside the slider's range counts
// as the default) and handed to the renderer, which keeps it across scene loads.

namespace hex {
class Engine;
}

namespace game::brightness {

inline constexpr int kMinPercent = 60, kMaxPercent = 180, kDefaultPercent = 100;
/// The tone of the "barely visible" reference figure at the default brightness (0..1 on screen).
inline constexpr float kReferenceTone = 0.05f;

int storedPercent(hex::Engine& engine);
/// Stores `percent` (kept within the range) and shows it.
void store(hex::Engine& engine, int percent);
/// The renderer draws at `percent`.
void apply(hex::Engine& engine, int percent);
/// The tone the reference figure shows at `percent`.
float referenceTone(int percent);

}  // namespace game::brightness
