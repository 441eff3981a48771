#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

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
[[gnu::always_inline]] inline float valueNoise(float x, float y, uint32_t seed, int32_t periodX = 0, int32_t periodY = -1) {
    if (periodY < 0) periodY = periodX;
    const float fx = std::floor(x), fy = std::floor(y);
    int32_t x0 = static_cast<int32_t>(fx), y0 = static_cast<int32_t>(fy);
    float tx = x - fx, ty = y - fy;
    tx = tx * tx * (3.0f - 2.0f * tx);
    ty = ty * ty * (3.0f - 2.0f * ty);
    int32_t x1 = x0 + 1, y1 = y0 + 1;
    if (periodX > 0) {
        x0 = wrapInt(x0, periodX);
        x1 = x0 + 1 == periodX ? 0 : x0 + 1;
    }
    if (periodY > 0) {
        y0 = wrapInt(y0, periodY);
        y1 = y0 + 1 == periodY ? 0 : y0 + 1;
    }
    // Mix the seed and rows once; each corner then costs one multiply and a finaliser.
    const uint32_t s = seed * 0x9E3779B1u;
    const uint32_t r0 = s ^ (static_cast<uint32_t>(y0) * 0xC2B2AE3Du), r1 = s ^ (static_cast<uint32_t>(y1) * 0xC2B2AE3Du);
    auto corner = [](uint32_t row, int32_t cx) {
        uint32_t h = row + static_cast<uint32_t>(cx) * 0x85EBCA77u;
        h ^= h >> 15;
        h *= 0x2C1B3C6Du;
        h ^= h >> 12;
        h *= 0x297A2D39u;
        h ^= h >> 15;
        return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
    };
    const float a = corner(r0, x0), b = corner(r0, x1), c = corner(r1, x0), d = corner(r1, x1);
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

// std::hypot guards against overflow we never meet and costs several times more.
inline float dist2d(float a, float b) { return std::sqrt(a * a + b * b); }
inline float sq(float v) { return v * v; }
inline float fract(float v) { return v - std::floor(v); }

inline float smooth01(float e0, float e1, float v) {
    const float t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}

/// A field sampled once on a resX x resY lattice over the unit square and read back bilinearly,
/// wrapping at the edges. Soft noise layers look the same this way as evaluated per texel, for a
/// fraction of the cost, and a periodic field stays seamless.
class SampledField {
public:
    template <class Fn>
    SampledField(int resX, int resY, Fn&& fn) : rx_(resX < 1 ? 1 : resX), ry_(resY < 1 ? 1 : resY) {
        v_.resize(static_cast<size_t>(rx_) * ry_);
        for (int j = 0; j < ry_; ++j)
            for (int i = 0; i < rx_; ++i)
                v_[static_cast<size_t>(j) * rx_ + i] = fn(static_cast<float>(i) / rx_, static_cast<float>(j) / ry_);
    }
    [[gnu::always_inline]] float at(float u, float v) const {
        const float x = u * rx_, y = v * ry_;
        // Texel centres lie inside the square, so the wrap is rarely more than one step.
        int32_t x0 = static_cast<int32_t>(x), y0 = static_cast<int32_t>(y);
        if (x < 0 || x0 >= rx_) x0 = wrapInt(static_cast<int32_t>(std::floor(x)), rx_);
        if (y < 0 || y0 >= ry_) y0 = wrapInt(static_cast<int32_t>(std::floor(y)), ry_);
        const float tx = x - std::floor(x), ty = y - std::floor(y);
        const int32_t x1 = x0 + 1 == rx_ ? 0 : x0 + 1, y1 = y0 + 1 == ry_ ? 0 : y0 + 1;
        const float a = v_[static_cast<size_t>(y0) * rx_ + x0], b = v_[static_cast<size_t>(y0) * rx_ + x1];
        const float c = v_[static_cast<size_t>(y1) * rx_ + x0], d = v_[static_cast<size_t>(y1) * rx_ + x1];
        const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
        return top + (bottom - top) * ty;
    }

private:
    int32_t rx_, ry_;
    std::vector<float> v_;
};

/// Tileable fbm over the unit square (`periodX` x `periodY` cells in the first layer) as a field.
inline SampledField fbmField(int resX, int resY, uint32_t seed, int octaves, int periodX, int periodY = -1) {
    if (periodY < 0) periodY = periodX;
    return SampledField(resX, resY, [&](float u, float v) {
        return fbm(u * periodX, v * periodY, seed, octaves, periodX, periodY);
    });
}

/// Value noise with `cellsX` x `cellsY` cells over the unit square, linearly interpolated and tileable:
/// the hash is taken once per lattice point instead of four times per texel.
inline SampledField latticeField(int cellsX, int cellsY, uint32_t seed) {
    return SampledField(cellsX, cellsY, [&](float u, float v) {
        return hashUnit(static_cast<int32_t>(std::lround(u * cellsX)), static_cast<int32_t>(std::lround(v * cellsY)), seed);
    });
}

}  // namespace hex::assets
