#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace hex {

/// PNG bytes (RGBA8, deflate-compressed by libpng) of an image. `rgba` rows run bottom-up, as GL reads
/// them; the file is written top-down. Empty when the size does not match the pixels.
std::vector<uint8_t> encodePng(int width, int height, const std::vector<uint8_t>& rgba);
/// False (with `error` filled) when the size does not match the pixels or the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string* error = nullptr);

}  // namespace hex
