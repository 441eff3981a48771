/*
 * Hands textures to the engine's PNG encoder and builds a sheet of the named textures for viewing.
 * encodePng and writePng both pass their pixels through texels, so that the buffer matches the
 * size given along with it. makeContactSheet paints an opaque checker first, then shrinks or
 * enlarges each texture into its cell and blends it on top.
 */
#include "engine/assets/PngWriter.h"

#include <algorithm>

#include "engine/assets/AssetNames.h"
#include "engine/assets/TextureMaker.h"
#include "engine/render/PngWriter.h"

namespace hex::assets {

namespace {
// Exactly width x height RGBA8 texels, bottom-up rows, as the screenshot encoder takes them; a texture
// whose pixels fall short of its size is padded with black rather than read past its end.
std::vector<uint8_t> texels(const Texture& t) {
    std::vector<uint8_t> p = t.pixels;
    // Negative sizes count as 0 here and in both callers, which must agree; surplus pixels are cut
    // off.
    p.resize(static_cast<size_t>(std::max(t.width, 0)) * std::max(t.height, 0) * 4, 0);
    return p;
}
}  // namespace

std::vector<uint8_t> encodePng(const Texture& t) {
    // Without hex:: the name would find this namespace's own encodePng, which takes only a
    // texture.
    return hex::encodePng(std::max(t.width, 0), std::max(t.height, 0), texels(t));
}

bool writePng(const std::string& path, const Texture& texture) {
    return hex::writePng(path, std::max(texture.width, 0), std::max(texture.height, 0), texels(texture));
}

Texture makeContactSheet(int cell, int columns) {
    const int count = static_cast<int>(std::size(kTextureNames));
    const int rows = (count + columns - 1) / columns, pad = 8;
    Texture sheet;
    sheet.name = "contact_sheet";
    sheet.width = columns * (cell + pad) + pad;
    sheet.height = rows * (cell + pad) + pad;
    sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 0);
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) {
            const uint8_t g = ((x / 8 + y / 8) % 2) ? 70 : 100;
            uint8_t* d = &sheet.pixels[(static_cast<size_t>(y) * sheet.width + x) * 4];
            d[0] = d[1] = d[2] = g;
            d[3] = 255;
        }
    for (int i = 0; i < count; ++i) {
        auto tex = makeTexture(kTextureNames[i].name);
        if (!tex || tex->width <= 0 || tex->height <= 0) continue;
        const int col = i % columns, row = rows - 1 - i / columns;  // first picture at the top left
        // The longer side fills the cell: 512 x 256 with a cell of 160 gives 0.3125, so 160 x 80,
        // centred with 40 texels above and below.
        const float scale = static_cast<float>(cell) / std::max(tex->width, tex->height);
        const int w = std::max(1, static_cast<int>(tex->width * scale)), h = std::max(1, static_cast<int>(tex->height * scale));
        const int ox = pad + col * (cell + pad) + (cell - w) / 2, oy = pad + row * (cell + pad) + (cell - h) / 2;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Takes the nearest texel, without smoothing; the min keeps float rounding from
                // stepping past the last one.
                const int sx = std::min(tex->width - 1, static_cast<int>(x / scale));
                const int sy = std::min(tex->height - 1, static_cast<int>(y / scale));
                const uint8_t* s = &tex->pixels[(static_cast<size_t>(sy) * tex->width + sx) * 4];
                uint8_t* d = &sheet.pixels[(static_cast<size_t>(oy + y) * sheet.width + ox + x) * 4];
                // Only the three colour channels are written, so the sheet stays opaque. A value
                // of 200 at alpha 128 over grey 100 gives 150.
                for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>((s[k] * s[3] + d[k] * (255 - s[3])) / 255);
            }
    }
    return sheet;
}

}  // namespace hex::assets
