#pragma once
// The player's display brightness: a power curve on the drawn 3D frame's colours (0..1), brightening
// the dark tones most and leaving black and white where they are. 1 changes nothing.
#include <cmath>

namespace hex {

inline constexpr float kMinBrightness = 0.25f, kMaxBrightness = 4.0f;

/// A shown tone after the brightness curve (the lit shader does the same per channel).
inline float brightened(float tone, float brightness) {
    if (brightness == 1.0f || !(tone > 0)) return tone > 0 ? tone : 0.0f;
    return std::pow(tone, 1.0f / brightness);
}

}  // namespace hex
