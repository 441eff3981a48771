#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace hex {

/// RGBA8 image on the CPU side, rows bottom-up (row 0 is the bottom, as GL reads it). Made by
/// engine/assets or by text rendering; the renderer keeps its own GPU copy keyed by address and version.
struct Texture {
    static constexpr const char* kAssetType = "Texture";
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4
    bool repeat = true;           // wrap (world surfaces) or clamp (sprites, text)
    bool smooth = true;           // linear filtering with mipmaps
    uint32_t version = 0;
};

}  // namespace hex
