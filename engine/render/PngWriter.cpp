/*
 * Encodes bottom-up RGBA pixels as PNG through libpng's simplified API, either into memory or
 * straight into a file. Both routes check the buffer's size first, share one image description and
 * pass a negative row stride. The file route also reports a reason and leaves no half-written file
 * behind.
 */
#include "engine/render/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <cstring>

namespace hex {

namespace {

// Widened to size_t before multiplying, so a large image does not overflow int. A 2x2 image needs
// exactly 16 bytes.
bool sizeMatches(int width, int height, const std::vector<uint8_t>& rgba) {
    return width > 0 && height > 0 && rgba.size() == size_t(width) * size_t(height) * 4;
}

png_image describe(int width, int height) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    // libpng's own choice of filters and zlib level: a 1280x720 frame of the house is 0.4 MB, not 3.7.
    image.flags = 0;
    return image;
}

// A negative stride hands libpng the rows bottom-up, so GL's order needs no copy.
png_int_32 bottomUp(int width) { return -png_int_32(width) * 4; }

}  // namespace

std::vector<uint8_t> encodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    if (!sizeMatches(width, height, rgba)) return {};
    png_image image = describe(width, height);
    png_alloc_size_t size = 0;
    // With no buffer given, this call just reports the bytes needed in size; the second one fills
    // the buffer.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), bottomUp(width), nullptr)) return {};
    std::vector<uint8_t> out(size);
    // Described afresh so nothing the measuring call left in the struct reaches the real one.
    image = describe(width, height);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), bottomUp(width), nullptr)) return {};
    out.resize(size);
    return out;
}

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string* error) {
    if (!sizeMatches(width, height, rgba)) {
        if (error) *error = "image size " + std::to_string(width) + "x" + std::to_string(height) +
                            " does not match " + std::to_string(rgba.size()) + " bytes";
        return false;
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        if (error) *error = "cannot open '" + path + "' for writing";
        return false;
    }
    png_image image = describe(width, height);
    const bool encoded = png_image_write_to_stdio(&image, f, 0, rgba.data(), bottomUp(width), nullptr) != 0;
    // Closed even when encoding failed. Closing flushes buffered bytes, so a full disk may show up
    // only here.
    const bool closed = std::fclose(f) == 0;
    if (!encoded || !closed) {
        if (error) *error = "cannot write '" + path + "'" + (encoded ? "" : std::string(": ") + image.message);
        std::remove(path.c_str());
        return false;
    }
    return true;
}

}  // namespace hex
