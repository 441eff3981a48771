#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace hex {

/// A screen-space rectangle of the interface: pixels, origin bottom-left, y up.
struct OverlayQuad {
    Vector2 min{0}, max{0};
    Color color{1, 1, 1, 1};
    std::shared_ptr<Texture> texture{};  // null = plain colour
    Vector2 uvMin{0, 0}, uvMax{1, 1};
};

/// What the interface draws over the 3D frame, in order (later on top). Filled by the UI each frame,
/// drawn and cleared by the renderer.
struct OverlayDrawList {
    std::vector<OverlayQuad> quads;
    void clear() { quads.clear(); }
};

}  // namespace hex
