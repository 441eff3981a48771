#pragma once
#include <cstdint>

namespace hex {

/// The game clock. Written by the engine's frame loop; behaviours read it and may set timeScale.
struct Time {
    float deltaTime = 0;          // scaled frame time (the fixed step inside fixedUpdate)
    float unscaledDeltaTime = 0;
    double time = 0;              // game time: stands still at time scale 0
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.3333f;  // a long stall is not replayed in full
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace hex
