// The house's tiled surfaces. Every noise here repeats on whole periods of the texture, so the
// images tile without a seam; every per-cell random draw is keyed by the wrapped cell index.
#include <cmath>
#include <functional>
#include <map>

#include "engine/assets/Painter.h"
#include "engine/assets/ProceduralNoise.h"
#include "engine/assets/TextureMaker.h"

namespace hex::assets {
namespace {

// Distance in texels from (u, v) to the nearest line of a grid with `cells` cells across `size` texels.
float gridDistance(float t, int cells, int size) {
    const float f = fract(t * cells);
    return std::min(f, 1.0f - f) * static_cast<float>(size) / cells;
}

// Dark blotches where low noise crosses a threshold: the dirt, damp and old stains of the house.
float grime(const SampledField& f, float u, float v, float threshold) {
    return smooth01(threshold, threshold + 0.18f, f.at(u, v));
}

std::shared_ptr<Texture> woodFloor() {
    const int S = 256, rows = 6;
    Painter p(S, S);
    const SampledField grain = fbmField(64, 256, 100, 3, 4, 48), wearF = fbmField(32, 32, 21, 3, 2);
    const SampledField dirt = fbmField(64, 64, 33, 4, 4), fibres = latticeField(256, 64, 105);
    p.each([&](float u, float v, Color& c) {
        const int row = static_cast<int>(v * rows);
        const float joint = hashUnit(row, 7, 11);
        const float along = fract(u - joint);  // one butt joint per row, boards run the whole width
        const int board = row;
        const float tone = hashUnit(board, 3, 12);
        // Grain runs along the plank: stretched noise with bands, shifted for every board.
        const float g = grain.at(u + tone * 0.37f, v + tone * 0.05f);
        const float rings = 0.5f + 0.5f * std::sin((g * 18.0f + tone * 6.0f) * 3.14159f);
        const float fine = fibres.at(u + tone * 0.5f, v);
        Color base = mix(rgb(70, 45, 28), rgb(118, 80, 50), tone);
        base = mix(base, scaled(base, 0.62f), rings * 0.55f);
        base = scaled(base, 0.88f + 0.2f * fine);
        // Worn pale path and dark stains.
        const float wear = wearF.at(u, v);
        base = mix(base, rgb(130, 100, 72), smooth01(0.55f, 0.75f, wear) * 0.35f);
        base = mix(base, rgb(28, 16, 10), grime(dirt, u, v, 0.62f) * 0.7f);
        // Gaps between rows and at the board ends.
        const float gapV = gridDistance(v, rows, S);
        const float gapU = std::min(along, 1.0f - along) * S;
        const float gap = 1.0f - smooth01(0.4f, 1.8f, std::min(gapV, gapU));
        base = mix(base, rgb(12, 7, 4), gap * 0.9f);
        // Edge shading of each board.
        base = scaled(base, 0.8f + 0.2f * smooth01(0.0f, 6.0f, gapV));
        c = Color(base.r, base.g, base.b, 1);
    });
    return p.toTexture("wood_floor", true);
}

// Damask motif in a unit cell: a pointed oval with a ring and a bud, mirrored left-right.
float damask(float x, float y) {
    x = std::abs(x - 0.5f);
    y = y - 0.5f;
    const float oval = std::abs(dist2d(x * 1.6f, y) - 0.32f);
    const float ring = std::abs(dist2d(x * 2.2f, y * 1.4f) - 0.15f);
    const float bud = dist2d(x * 2.0f, y + 0.05f) - 0.06f;
    const float stem = std::max(std::abs(x) - 0.012f, std::abs(y + 0.25f) - 0.12f);
    const float leaf = std::abs(dist2d(x - 0.2f, (y - 0.2f) * 1.7f) - 0.07f);
    float d = std::min({oval, ring, std::max(bud, -1.0f), stem, leaf});
    return 1.0f - smooth01(0.012f, 0.03f, d);
}

std::shared_ptr<Texture> wallpaper() {
    const int S = 256;
    Painter p(S, S);
    const SampledField ageF = fbmField(96, 96, 41, 5, 3), dampF = fbmField(64, 64, 43, 4, 2);
    const SampledField mouldF = fbmField(128, 128, 45, 3, 16), dirt = fbmField(64, 64, 47, 4, 3);
    const SampledField paper = latticeField(128, 128, 49);
    p.each([&](float u, float v, Color& c) {
        const float cells = 4.0f;
        // Offset every other row of motifs by half a cell.
        const int rowI = static_cast<int>(v * cells);
        const float cu = fract(u * cells + (rowI % 2) * 0.5f), cv = fract(v * cells);
        const float motif = damask(cu, cv);
        const float stripe = 0.5f + 0.5f * std::cos(u * 3.14159f * 2 * 16);
        Color base = mix(rgb(86, 92, 70), rgb(104, 108, 82), stripe * 0.4f);
        base = mix(base, rgb(150, 140, 100), motif * 0.55f);
        // Yellowing and damp: big soft patches and brown tide rings.
        const float age = ageF.at(u, v);
        base = mix(base, rgb(120, 100, 55), smooth01(0.45f, 0.75f, age) * 0.5f);
        const float damp = dampF.at(u, v);
        const float tide = 1.0f - smooth01(0.0f, 0.02f, std::abs(damp - 0.58f));
        base = mix(base, rgb(70, 50, 25), smooth01(0.58f, 0.7f, damp) * 0.45f + tide * 0.4f);
        // Mould specks.
        const float mould = mouldF.at(u, v) * grime(dirt, u, v, 0.55f);
        base = mix(base, rgb(25, 30, 18), smooth01(0.45f, 0.6f, mould) * 0.8f);
        base = scaled(base, 0.9f + 0.1f * paper.at(u, v));
        c = Color(base.r, base.g, base.b, 1);
    });
    return p.toTexture("wallpaper", true);
}

// Thin dark lines where noise crosses its middle: cracks.
float cracks(const SampledField& f, float u, float v, float width) {
    return 1.0f - smooth01(0.0f, width, std::abs(f.at(u, v) - 0.5f));
}

std::shared_ptr<Texture> plaster() {
    const int S = 256;
    Painter p(S, S);
    const SampledField blotF = fbmField(128, 128, 51, 4, 4), dirt = fbmField(64, 64, 55, 4, 3);
    const SampledField crackF = fbmField(128, 128, 57, 5, 3), grit = latticeField(128, 128, 53);
    p.each([&](float u, float v, Color& c) {
        const float blot = blotF.at(u, v);
        Color base = mix(rgb(150, 146, 136), rgb(182, 178, 166), blot);
        base = scaled(base, 0.93f + 0.07f * grit.at(u, v));
        base = mix(base, rgb(90, 82, 66), grime(dirt, u, v, 0.6f) * 0.5f);
        base = mix(base, rgb(50, 46, 40), cracks(crackF, u, v, 0.008f) * smooth01(0.4f, 0.6f, blot) * 0.8f);
        c = Color(base.r, base.g, base.b, 1);
    });
    return p.toTexture("plaster", true);
}

std::shared_ptr<Texture> concrete() {
    const int S = 256;
    Painter p(S, S);
    const SampledField blotF = fbmField(128, 128, 63, 4, 4), dirt = fbmField(64, 64, 65, 4, 3);
    const SampledField crackF = fbmField(128, 128, 69, 4, 2), pits = latticeField(32, 32, 67);
    p.each([&](float u, float v, Color& c) {
        const int px = static_cast<int>(u * S), py = static_cast<int>(v * S);
        const float speck = hashUnit(px, py, 61);
        const float blot = blotF.at(u, v);
        Color base = mix(rgb(78, 78, 76), rgb(112, 110, 104), blot);
        base = scaled(base, 0.9f + 0.16f * speck);
        if (speck > 0.985f) base = scaled(base, 0.55f);
        base = mix(base, rgb(40, 42, 38), grime(dirt, u, v, 0.56f) * 0.6f);  // damp
        const float pit = pits.at(u, v);
        base = mix(base, rgb(35, 35, 33), smooth01(0.86f, 0.92f, pit) * 0.8f);
        base = mix(base, rgb(30, 30, 28), cracks(crackF, u, v, 0.006f) * 0.7f);
        c = Color(base.r, base.g, base.b, 1);
    });
    return p.toTexture("concrete", true);
}

std::shared_ptr<Texture> tiles(bool kitchen) {
    const int S = 256, cells = 8;
    Painter p(S, S);
    const SampledField dirt = fbmField(64, 64, 75, 4, 4), groutF = latticeField(64, 64, 79);
    p.each([&](float u, float v, Color& c) {
        const int tx = static_cast<int>(u * cells), ty = static_cast<int>(v * cells);
        const float tone = hashUnit(tx, ty, kitchen ? 71 : 73);
        Color base;
        if (kitchen)
            // Cream and ox-blood, yellowed and dulled by years of grease.
            base = ((tx + ty) % 2) ? rgb(74, 38, 32) : rgb(158, 150, 128);
        else
            base = mix(rgb(176, 194, 186), rgb(200, 210, 200), tone);
        base = scaled(base, 0.94f + 0.08f * tone);
        // Glaze: a faint bevel light from the top-left.
        const float fx = fract(u * cells), fy = fract(v * cells);
        base = scaled(base, 1.0f + 0.06f * (smooth01(0.85f, 1.0f, fy) - smooth01(0.85f, 1.0f, fx)));
        base = mix(base, rgb(70, 66, 50), grime(dirt, u, v, 0.6f) * 0.45f);
        // A crack across some tiles.
        if (hashUnit(tx, ty, 77) > 0.86f) {
            const float a = hashUnit(tx, ty, 78) * 3.14159f;
            const float d = std::abs((fx - 0.5f) * std::sin(a) - (fy - 0.5f) * std::cos(a) +
                                     0.05f * std::sin(fx * 20.0f));
            base = mix(base, rgb(40, 36, 30), 1.0f - smooth01(0.0f, 0.015f, d));
        }
        const float g = std::min(gridDistance(u, cells, S), gridDistance(v, cells, S));
        const Color grout = mix(rgb(60, 58, 50), rgb(95, 90, 78), groutF.at(u, v));
        base = mix(grout, base, smooth01(0.8f, 2.0f, g));
        c = Color(base.r, base.g, base.b, 1);
    });
    return p.toTexture(kitchen ? "tiles_kitchen" : "tiles_bathroom", true);
}

std::shared_ptr<Texture> brick() {
    const int S = 256, rows = 8, perRow = 4;
    Painter p(S, S);
    const SampledField rough = fbmField(128, 128, 83, 3, 16), dirt = fbmField(64, 64, 85, 4, 3);
    const SampledField crumbleF = latticeField(64, 64, 87), sand = latticeField(128, 128, 89);
    p.each([&](float u, float v, Color& c) {
        const int row = static_cast<int>(v * rows);
        const float shifted = u * perRow + (row % 2) * 0.5f;
        const int col = static_cast<int>(std::floor(shifted)) % perRow;
        const float tone = hashUnit(col, row, 81);
        Color base = mix(rgb(92, 36, 26), rgb(138, 62, 42), tone);
        if (hashUnit(col, row, 82) > 0.85f) base = rgb(70, 40, 32);
        base = scaled(base, 0.85f + 0.25f * rough.at(u, v));
        base = mix(base, rgb(30, 22, 18), grime(dirt, u, v, 0.6f) * 0.6f);
        const float du = std::min(fract(shifted), 1.0f - fract(shifted)) * S / perRow;
        const float dv = gridDistance(v, rows, S);
        const float crumble = crumbleF.at(u, v) * 2.0f;
        const float m = smooth01(1.2f, 2.4f, std::min(du, dv) + crumble - 1.0f);
        const Color mortar = mix(rgb(80, 76, 68), rgb(110, 104, 92), sand.at(u, v));
        base = mix(mortar, base, m);
        c = Color(base.r, base.g, base.b, 1);
    });
    return p.toTexture("brick", true);
}

std::shared_ptr<Texture> darkWood() {
    const int S = 256;
    Painter p(S, S);
    const SampledField grain = fbmField(128, 64, 91, 4, 6, 2), blot = fbmField(64, 64, 95, 3, 3);
    const SampledField fibres = latticeField(256, 16, 93);
    p.each([&](float u, float v, Color& c) {
        const float g = grain.at(u, v);
        const float rings = 0.5f + 0.5f * std::sin((u * 30.0f + g * 10.0f) * 3.14159f * 2);
        const float fine = fibres.at(u, v);
        Color base = mix(rgb(40, 22, 14), rgb(64, 38, 24), g);
        base = mix(base, rgb(24, 12, 8), rings * 0.5f);
        base = scaled(base, 0.85f + 0.25f * fine);
        base = mix(base, rgb(90, 60, 40), smooth01(0.6f, 0.8f, blot.at(u, v)) * 0.25f);
        c = Color(base.r, base.g, base.b, 1);
    });
    return p.toTexture("dark_wood", true);
}

std::shared_ptr<Texture> metal() {
    const int S = 256;
    Painter p(S, S);
    const SampledField tone = fbmField(64, 64, 103, 4, 4), rustF = fbmField(128, 128, 105, 5, 6);
    const SampledField brush = latticeField(2, 256, 101), flakes = latticeField(64, 64, 107);
    p.each([&](float u, float v, Color& c) {
        const float brushed = brush.at(u, v);
        Color base = mix(rgb(70, 72, 76), rgb(104, 106, 110), tone.at(u, v));
        base = scaled(base, 0.88f + 0.2f * brushed);
        const float rust = rustF.at(u, v);
        const float r = smooth01(0.58f, 0.7f, rust);
        const Color rustCol = mix(rgb(90, 42, 18), rgb(140, 72, 30), flakes.at(u, v));
        base = mix(base, rustCol, r * 0.85f);
        base = mix(base, rgb(30, 20, 14), smooth01(0.7f, 0.78f, rust) * 0.6f);
        c = Color(base.r, base.g, base.b, 1);
    });
    return p.toTexture("metal", true);
}

std::shared_ptr<Texture> noiseTexture() {
    Painter p(128, 128);
    p.each([&](float u, float v, Color& c) {
        const float n = fbm(u * 8, v * 8, 111, 5, 8);
        c = Color(n, n, n, 1);
    });
    return p.toTexture("noise", true);
}

}  // namespace

std::shared_ptr<Texture> makeSurfaceTexture(const std::string& name) {
    static const std::map<std::string, std::function<std::shared_ptr<Texture>()>> makers = {
        {"wood_floor", woodFloor},
        {"wallpaper", wallpaper},
        {"plaster", plaster},
        {"concrete", concrete},
        {"tiles_bathroom", [] { return tiles(false); }},
        {"tiles_kitchen", [] { return tiles(true); }},
        {"brick", brick},
        {"dark_wood", darkWood},
        {"metal", metal},
        {"noise", noiseTexture},
    };
    auto it = makers.find(name);
    return it == makers.end() ? nullptr : it->second();
}

}  // namespace hex::assets
