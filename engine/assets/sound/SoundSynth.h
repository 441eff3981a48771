#pragma once
// Small building blocks for the procedural clips: a seeded noise source, filters, resonators,
// envelopes and a finishing step that fades every edge. Everything is deterministic.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace hex::synth {

constexpr float kRate = 44100.0f;
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;

using Buffer = std::vector<float>;

inline size_t samplesFor(float seconds) { return size_t(std::max(0.0f, seconds) * kRate); }
inline Buffer silence(float seconds) { return Buffer(samplesFor(seconds), 0.0f); }

/// xorshift64*, seeded from a name so that each clip has its own, repeatable randomness.
struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    static Rng fromName(std::string_view n, uint64_t salt = 0) {
        uint64_t h = 1469598103934665603ull ^ salt;
        for (char c : n) h = (h ^ uint8_t(c)) * 1099511628211ull;
        return Rng(h);
    }
    uint64_t next() {
        s ^= s >> 12;
        s ^= s << 25;
        s ^= s >> 27;
        return s * 2685821657736338717ull;
    }
    float uniform() { return float(next() >> 40) / float(1ull << 24); }           // [0,1)
    float range(float a, float b) { return a + (b - a) * uniform(); }
    float noise() { return uniform() * 2.0f - 1.0f; }
};

struct OnePoleLP {
    float a = 1, y = 0;
    explicit OnePoleLP(float hz = 1000) { set(hz); }
    void set(float hz) { a = 1.0f - std::exp(-kTwoPi * hz / kRate); }
    float operator()(float x) { return y += a * (x - y); }
};

struct OnePoleHP {
    OnePoleLP lp;
    explicit OnePoleHP(float hz = 100) : lp(hz) {}
    void set(float hz) { lp.set(hz); }
    float operator()(float x) { return x - lp(x); }
};

/// RBJ biquad; set() may be called while running for sweeps.
struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
    enum Kind { LowPass, HighPass, BandPass };
    Biquad() = default;
    Biquad(Kind k, float hz, float q) { set(k, hz, q); }
    void set(Kind k, float hz, float q) {
        hz = std::clamp(hz, 10.0f, kRate * 0.45f);
        const float w = kTwoPi * hz / kRate, cw = std::cos(w), alpha = std::sin(w) / (2.0f * std::max(q, 0.05f));
        const float a0 = 1.0f + alpha;
        switch (k) {
            case LowPass: b0 = (1 - cw) / 2; b1 = 1 - cw; b2 = (1 - cw) / 2; break;
            case HighPass: b0 = (1 + cw) / 2; b1 = -(1 + cw); b2 = (1 + cw) / 2; break;
            case BandPass: b0 = alpha; b1 = 0; b2 = -alpha; break;  // 0 dB peak
        }
        b0 /= a0; b1 /= a0; b2 /= a0;
        a1 = -2 * cw / a0;
        a2 = (1 - alpha) / a0;
    }
    float operator()(float x) {
        const float y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

/// sin(2*pi*cycles), to about 1e-3: plenty for sound, and several times cheaper than std::sin.
inline float fastSin(float cycles) {
    float whole = float(int64_t(cycles));  // floor without a library call
    if (whole > cycles) whole -= 1.0f;
    float x = cycles - whole;                        // [0,1)
    x = x < 0.5f ? x : x - 1.0f;                     // [-0.5,0.5)
    const float y = 8.0f * x - 16.0f * x * std::abs(x);  // parabola through the sine's zeros and peaks
    return 0.225f * (y * std::abs(y) - y) + y;
}
inline float fastCos(float cycles) { return fastSin(cycles + 0.25f); }

/// A decaying sine: the ring of a struck body.
struct Mode {
    float freq, decay, amp;
};
/// Runs a set of modes by recurrence (two multiplies a sample each instead of sin and exp).
struct Ringer {
    struct R {
        float c1, c2, cur, prev;
    };
    std::vector<R> rs;
    explicit Ringer(const std::vector<Mode>& ms) {
        for (const auto& m : ms) {
            const float w = kTwoPi * std::min(m.freq, kRate * 0.45f) / kRate;
            const float r = std::exp(-1.0f / (std::max(m.decay, 1e-4f) * kRate));
            // x[n] = amp r^n sin(w n): start at x[0] = 0 with x[-1] chosen to match.
            rs.push_back({2.0f * r * std::cos(w), -r * r, 0.0f, -m.amp * std::sin(w) / r});
        }
    }
    float operator()() {
        float s = 0;
        for (R& r : rs) {
            s += r.cur;
            const float next = r.c1 * r.cur + r.c2 * r.prev;
            r.prev = r.cur;
            r.cur = next;
        }
        return s;
    }
};

/// Attack then exponential decay (seconds); 1 at the end of the attack.
inline float hit(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}
/// Smooth 0 -> 1 -> 0 over [a, b] (raised cosine).
inline float bump(float t, float a, float b) {
    if (t <= a || t >= b) return 0;
    const float x = (t - a) / (b - a);
    return 0.5f - 0.5f * fastCos(x);
}
inline float smoothstep(float a, float b, float t) {
    const float x = std::clamp((t - a) / (b - a), 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

/// Band-limited sawtooth (polyBLEP), phase in cycles.
struct Saw {
    float phase = 0;
    float operator()(float hz) {
        const float dt = std::clamp(hz / kRate, 0.0f, 0.5f);
        phase += dt;
        if (phase >= 1) phase -= 1;
        float v = 2 * phase - 1;
        if (phase < dt) {
            const float x = phase / dt;
            v -= x + x - x * x - 1;
        } else if (phase > 1 - dt) {
            const float x = (phase - 1) / dt;
            v -= x * x + x + x + 1;
        }
        return v;
    }
};

struct Sine {
    float phase = 0;
    float operator()(float hz) {
        phase += hz / kRate;
        if (phase >= 1.0f) phase -= 1.0f;
        return fastSin(phase);
    }
};

/// Adds `src` into `dst` from sample `at`, scaled.
inline void mixInto(Buffer& dst, const Buffer& src, size_t at, float gain = 1) {
    if (at >= dst.size()) return;
    const size_t n = std::min(src.size(), dst.size() - at);
    float* d = dst.data() + at;
    const float* s = src.data();
    for (size_t i = 0; i < n; ++i) d[i] += gain * s[i];
}

/// Scales to `peak`, removes any DC, and fades both edges (fadeIn/fadeOut seconds) so that no clip
/// starts or stops with a click.
void finish(Buffer& b, float peak, float fadeIn = 0.004f, float fadeOut = 0.02f);

// ---- loops -----------------------------------------------------------------------------------
// A looping clip must run on from its last sample into its first as if nothing happened: fading its
// edges would put a hole in the sound every time round.

/// Folds everything past sample `n` (tails of events that ring over the loop point) back onto the head.
void foldTail(Buffer& b, size_t n);
/// For noise-like sound rendered `crossfade` past its loop length `n`: the extra is faded into the head
/// (equal power, as the two do not correlate), so that the end flows into the start.
void crossfadeTail(Buffer& b, size_t n);
/// Removes the mean, scales to `peak`, and turns the loop so that it starts at its quietest zero
/// crossing between `searchFrom` and `searchTo` seconds: a first play begins from silence too.
void finishLoop(Buffer& b, float peak, float searchFrom = 0, float searchTo = 1e9f);

}  // namespace hex::synth
