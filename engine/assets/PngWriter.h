#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace hex::assets {

/// PNG bytes (RGBA8, compressed) of a texture; the texture's bottom-up rows are written top-down as PNG
/// wants them.
std::vector<uint8_t> encodePng(const Texture& texture);
/// false when the file cannot be written.
bool writePng(const std::string& path, const Texture& texture);

/// All the named textures side by side on a grey checker (so alpha shows), `cell` texels per picture,
/// for looking them over.
Texture makeContactSheet(int cell = 160, int columns = 6);

}  // namespace hex::assets
