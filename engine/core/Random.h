#pragma once
#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace hex {

/// The one seedable random source of a run.
class Random {
public:
    explicit Random(uint64_t seed = 1) : gen_(seed) {}
    void seed(uint64_t s) { gen_.seed(s); }

    /// Integer in [a, b); a when the range is empty.
    int range(int a, int b);
    /// Float in [a, b], either order.
    float range(float a, float b);
    /// Float in [0, 1].
    float value() { return range(0.0f, 1.0f); }
    Vector3 onUnitSphere();
    Vector3 insideUnitSphere();

private:
    std::mt19937_64 gen_;
};

}  // namespace hex
