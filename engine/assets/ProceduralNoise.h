#pragma once
#include <cmath>
#include <cstdint>

namespace hex::assets {

/// Our own integer hash: the same numbers on every machine and every run, which is what makes the
/// generated textures and figures deterministic.
inline uint32_t hash3(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h *= 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x165667B1u;
    h ^= h >> 13;
    return h;
}

/// Uniform in [0, 1).
inline float hashUnit(int32_t x, int32_t y, uint32_t seed) {
    return static_cast<float>(hash3(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

inline int32_t wrapInt(int32_t v, int32_t period) {
    if (period <= 0) return v;
    int32_t m = v % period;
    return m < 0 ? m + period : m;
}

/// Value noise in [0, 1] on a lattice of unit cells; with period > 0 the lattice repeats every `period`
/// cells on both axes, so a texture that spans whole periods tiles without a seam.
inline float valueNoise(float x, float y, uint32_t seed, int32_t periodX = 0, int32_t periodY = -1) {
    if (periodY < 0) periodY = periodX;
    const float fx = std::floor(x), fy = std::floor(y);
    const int32_t ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
    float tx = x - fx, ty = y - fy;
    tx = tx * tx * (3.0f - 2.0f * tx);
    ty = ty * ty * (3.0f - 2.0f * ty);
    const int32_t x0 = wrapInt(ix, periodX), x1 = wrapInt(ix + 1, periodX);
    const int32_t y0 = wrapInt(iy, periodY), y1 = wrapInt(iy + 1, periodY);
    const float a = hashUnit(x0, y0, seed), b = hashUnit(x1, y0, seed);
    const float c = hashUnit(x0, y1, seed), d = hashUnit(x1, y1, seed);
    const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

/// Sum of `octaves` layers of value noise, each twice the frequency and half the weight; in [0, 1].
/// The periods (cells of the first layer) keep every layer tileable.
inline float fbm(float x, float y, uint32_t seed, int octaves, int32_t periodX = 0, int32_t periodY = -1) {
    if (periodY < 0) periodY = periodX;
    float sum = 0, weight = 0.5f, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += valueNoise(x, y, seed + static_cast<uint32_t>(i) * 1013u, periodX, periodY) * weight;
        total += weight;
        x *= 2.0f;
        y *= 2.0f;
        periodX *= 2;
        periodY *= 2;
        weight *= 0.5f;
    }
    return sum / total;
}

inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float smooth01(float e0, float e1, float v) {
    const float t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace hex::assets
