#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace hex {

/// A small PNG encoder (RGBA8, deflate "stored" blocks): screenshots need no image library.
/// `rgba` rows run bottom-up, as GL reads them; the file is written top-down.
std::vector<uint8_t> encodePng(int width, int height, const std::vector<uint8_t>& rgba);
/// False (with `error` filled) when the size does not match the pixels or the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string* error = nullptr);

uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
uint32_t adler32(const uint8_t* data, size_t size);

}  // namespace hex
