#pragma once
#include "engine/core/Math.h"

namespace hex {

class Camera;

/// One finger's step on a UI element, as the element's behaviours receive it.
struct PointerEvent {
    Vector2 position{0};       // screen pixels, origin bottom-left
    Vector2 delta{0};          // since the last frame
    Vector2 pressPosition{0};  // where this finger went down
    int pointerId = 0;         // the touch's finger id
    /// Camera of the canvas pressed; null for overlay canvases (the only kind we have).
    const Camera* pressCamera = nullptr;
};

}  // namespace hex
