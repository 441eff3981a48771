#include "engine/assets/PngWriter.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/assets/AssetNames.h"
#include "engine/assets/TextureMaker.h"

namespace hex::assets {
namespace {

uint32_t crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc32(out.data() + start, out.size() - start));
}

}  // namespace

std::vector<uint8_t> encodePng(const Texture& t) {
    const int w = std::max(t.width, 0), h = std::max(t.height, 0);
    const bool complete = t.pixels.size() >= static_cast<size_t>(w) * h * 4;
    // Filter byte 0 per row, then the row, top row first.
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(h) * (w * 4 + 1));
    for (int y = h - 1; y >= 0; --y) {
        raw.push_back(0);
        for (int x = 0; x < w * 4; ++x)
            raw.push_back(complete ? t.pixels[(static_cast<size_t>(y) * w) * 4 + x] : 0);
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t pos = 0;
    do {
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n));
        z.push_back(static_cast<uint8_t>(n >> 8));
        z.push_back(static_cast<uint8_t>(~n));
        z.push_back(static_cast<uint8_t>((~n) >> 8));
        z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
        pos += n;
    } while (pos < raw.size());
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, static_cast<uint32_t>(w));
    put32(ihdr, static_cast<uint32_t>(h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    return out;
}

bool writePng(const std::string& path, const Texture& texture) {
    const auto bytes = encodePng(texture);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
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
        const float scale = static_cast<float>(cell) / std::max(tex->width, tex->height);
        const int w = std::max(1, static_cast<int>(tex->width * scale)), h = std::max(1, static_cast<int>(tex->height * scale));
        const int ox = pad + col * (cell + pad) + (cell - w) / 2, oy = pad + row * (cell + pad) + (cell - h) / 2;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int sx = std::min(tex->width - 1, static_cast<int>(x / scale));
                const int sy = std::min(tex->height - 1, static_cast<int>(y / scale));
                const uint8_t* s = &tex->pixels[(static_cast<size_t>(sy) * tex->width + sx) * 4];
                uint8_t* d = &sheet.pixels[(static_cast<size_t>(oy + y) * sheet.width + ox + x) * 4];
                for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>((s[k] * s[3] + d[k] * (255 - s[3])) / 255);
            }
    }
    return sheet;
}

}  // namespace hex::assets
