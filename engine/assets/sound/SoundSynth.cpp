#include "engine/assets/sound/SoundSynth.h"

#include <algorithm>

namespace hex::synth {

void finish(Buffer& b, float peak, float fadeIn, float fadeOut) {
    if (b.empty()) return;
    // Gentle DC blocker: lows are kept, a slow offset is not.
    OnePoleHP dc(12.0f);
    for (float& s : b) s = dc(s);
    const size_t in = std::min(b.size() / 2, samplesFor(fadeIn));
    const size_t out = std::min(b.size() / 2, samplesFor(fadeOut));
    for (size_t i = 0; i < in; ++i) b[i] *= 0.5f - 0.5f * std::cos(kPi * float(i) / float(in));
    for (size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= 0.5f - 0.5f * std::cos(kPi * float(i) / float(out));
    float m = 0;
    for (float s : b) m = std::max(m, std::abs(s));
    if (m > 1e-9f)
        for (float& s : b) s *= peak / m;
}

}  // namespace hex::synth
