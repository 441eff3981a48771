#pragma once

namespace hex {

/// How the shadowing spot light's shadows are drawn. Chosen at start from the driver: a GPU gets Full,
/// a rasteriser on the CPU Off; Cheap when asked for (RenderSystem::setShadowQuality).
enum class ShadowQuality {
    Off,    // none
    Cheap,  // a 512 x 512 map, one filtered look-up: hard but steady edges
    Full,   // a 1024 x 1024 map, four filtered look-ups: soft edges
};

}  // namespace hex
