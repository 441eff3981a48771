/*
 * Finishes rendered clips in place: one-shots get faded edges from finish, while loops keep their
 * seam. A loop is cut to n samples by foldTail or crossfadeTail before finishLoop, since both
 * change the levels it measures.
 */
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
    // Measured after the filter and fades, which both change the peak; near-silence stays
    // unscaled.
    float m = 0;
    for (float s : b) m = std::max(m, std::abs(s));
    if (m > 1e-9f)
        for (float& s : b) s *= peak / m;
}

void foldTail(Buffer& b, size_t n) {
    if (n == 0 || b.size() <= n) return;
    // The modulo wraps long tails more than once: with n = 100, sample 230 lands on 30.
    for (size_t i = n; i < b.size(); ++i) b[i % n] += b[i];
    b.resize(n);
}

void crossfadeTail(Buffer& b, size_t n) {
    if (n == 0 || b.size() <= n) return;
    const size_t x = std::min(b.size() - n, n);
    for (size_t i = 0; i < x; ++i) {
        // At i = 0 the head is almost wholly b[n], which followed b[n - 1], so the seam runs on.
        const float a = 0.5f * kPi * (float(i) + 0.5f) / float(x);
        b[i] = b[i] * std::sin(a) + b[n + i] * std::cos(a);
    }
    b.resize(n);
}

void finishLoop(Buffer& b, float peak, float searchFrom, float searchTo) {
    if (b.size() < 2) return;
    // One mean shifts all samples alike; a filter starting from rest would disturb the seam.
    double mean = 0;
    for (float s : b) mean += s;
    mean /= double(b.size());
    float m = 0;
    for (float& s : b) {
        s -= float(mean);
        m = std::max(m, std::abs(s));
    }
    if (m > 1e-9f)
        for (float& s : b) s *= peak / m;
    // The quietest place where the wave crosses zero; the loop is rotated to start there.
    const size_t n = b.size();
    const size_t from = std::min(n - 1, samplesFor(searchFrom));
    const size_t to = std::min(n, std::max(from + 1, samplesFor(std::min(searchTo, float(n) / kRate))));
    size_t best = 0;
    float bestLevel = 1e9f;
    for (size_t i = from; i < to; ++i) {
        // Sample 0 is compared with the last, its neighbour in the loop. Without a crossing, best
        // stays 0 and nothing turns.
        const float prev = b[(i + n - 1) % n], cur = b[i];
        if ((prev <= 0) != (cur <= 0) || cur == 0) {
            const float level = std::max(std::abs(prev), std::abs(cur));
            if (level < bestLevel) {
                bestLevel = level;
                best = i;
            }
        }
    }
    std::rotate(b.begin(), b.begin() + long(best), b.end());
}

}  // namespace hex::synth
