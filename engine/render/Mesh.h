#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace hex {

/// Triangle mesh on the CPU side: made by engine/assets, drawn by the renderer (which keeps its own
/// GPU copy, keyed by the Mesh's address and `version`).
struct Mesh {
    static constexpr const char* kAssetType = "Mesh";
    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;     // empty = white; composed figures colour their parts this way
    std::vector<uint32_t> indices; // triangles, counter-clockwise seen from outside
    uint32_t version = 0;          // bump after changing the data

    Vector3 boundsMin() const;
    Vector3 boundsMax() const;
};

}  // namespace hex
