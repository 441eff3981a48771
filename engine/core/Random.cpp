/*
 * Everything draws from one generator, so results depend on the seed and the order of calls; an
 * empty or single-value range consumes no draw.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace hex {

int Random::range(int a, int b) {
    if (b <= a) return a;
    std::uniform_int_distribution<int> d(a, b - 1);
    return d(gen_);
}

float Random::range(float a, float b) {
    if (a > b) std::swap(a, b);
    if (a == b) return a;
    // Closed interval: draw in [0, 1] inclusive.
    const uint64_t bits = gen_() >> 40;  // 24 bits
    const float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return a + (b - a) * t;
}

Vector3 Random::onUnitSphere() {
    std::normal_distribution<float> n(0.0f, 1.0f);
    for (;;) {
        Vector3 v(n(gen_), n(gen_), n(gen_));
        const float l = glm::length(v);
        if (l > 1e-6f) return v / l;
    }
}

Vector3 Random::insideUnitSphere() {
    // Volume grows with the cube of the radius, so the cube root keeps points from crowding the
    // centre: 0.125 becomes radius 0.5.
    return onUnitSphere() * std::cbrt(range(0.0f, 1.0f));
}

}  // namespace hex
