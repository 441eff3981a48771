// Materials of the furniture: old wood, upholstery, a stained mattress, painted steel, enamel. One
// texture spans a metre (the furniture meshes map their uvs in metres), mid-toned so the meshes' vertex
// colours can tint one material many ways. Each has a large (stains, fading), a medium (wear,
// scratches, seams) and a small (grain, weave) scale, and every noise repeats on whole periods.
#include <cmath>
#include <functional>
#include <map>

#include "engine/assets/Painter.h"
#include "engine/assets/ProceduralNoise.h"
#include "engine/assets/TextureMaker.h"

namespace hex::assets {
namespace {

constexpr int kSize = 256;

// A scratch or streak drawn on every side of the tile, so the ones that cross an edge carry on
// across the opposite one.
void wrappedLine(Painter& p, Vector2 a, Vector2 b, float width, const Color& c) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const Vector2 o(static_cast<float>(dx * p.width()), static_cast<float>(dy * p.height()));
            p.line(a + o, b + o, width, c, 1.2f);
        }
}

void wrappedDisc(Painter& p, Vector2 c, float radius, const Color& colour, float soft) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            p.disc(c.x + dx * p.width(), c.y + dy * p.height(), radius, colour, soft);
}

Color opaque(const Color& c) { return Color(c.r, c.g, c.b, 1); }

std::shared_ptr<Texture> agedWood() {
    Painter p(kSize, kSize);
    // Grain runs along v: stretched noise warps the figure, fibres are thin streaks.
    const SampledField warp = fbmField(64, 64, 201, 3, 4, 1), stains = fbmField(64, 64, 203, 4, 2);
    const SampledField wearF = fbmField(64, 64, 205, 3, 4), fibres = latticeField(256, 12, 207);
    const SampledField pores = latticeField(128, 256, 209);
    p.each([&](float u, float v, Color& c) {
        const float w = warp.at(u, v);
        const float figure = 0.5f + 0.5f * std::sin((u * 12.0f + w * 2.2f + warp.at(v, u) * 0.4f) * 3.14159f * 2);
        const float late = smooth01(0.55f, 0.98f, figure);  // the dark late wood of each ring
        Color base = mix(rgb(112, 88, 70), rgb(82, 62, 48), late * 0.6f);
        base = scaled(base, 0.86f + 0.2f * fibres.at(u, v));
        base = scaled(base, 0.94f + 0.08f * pores.at(u, v));
        // Worn varnish goes paler and greyer; old spills and handling leave dark clouds.
        base = mix(base, rgb(132, 118, 98), smooth01(0.6f, 0.8f, wearF.at(u, v)) * 0.3f);
        const float s = stains.at(u, v);
        base = mix(base, rgb(48, 34, 24), smooth01(0.6f, 0.78f, s) * 0.4f);
        const float ring = 1.0f - smooth01(0.0f, 0.015f, std::abs(s - 0.52f));  // a cup ring's edge
        base = mix(base, rgb(60, 42, 28), ring * 0.15f);
        c = opaque(base);
    });
    // Knots and scratches on top.
    {  // one knot, the grain's rings squeezed round it
        const Vector2 at(hashUnit(1, 1, 211) * kSize, hashUnit(1, 2, 211) * kSize);
        for (int r = 4; r >= 1; --r) wrappedDisc(p, at, r * 1.6f, Color(0.25f, 0.16f, 0.1f, r % 2 ? 0.4f : 0.2f), 1.2f);
    }
    for (int k = 0; k < 26; ++k) {
        const Vector2 a(hashUnit(k, 1, 213) * kSize, hashUnit(k, 2, 213) * kSize);
        const float ang = hashUnit(k, 3, 213) * 6.2832f, len = 8 + hashUnit(k, 4, 213) * 40;
        const bool pale = hashUnit(k, 5, 213) > 0.35f;
        wrappedLine(p, a, a + Vector2(std::cos(ang), std::sin(ang)) * len, 0.8f,
                    pale ? Color(0.7f, 0.6f, 0.48f, 0.35f) : Color(0.12f, 0.08f, 0.05f, 0.4f));
    }
    return p.toTexture("aged_wood", true);
}

std::shared_ptr<Texture> fabric() {
    Painter p(kSize, kSize);
    const SampledField stains = fbmField(64, 64, 221, 4, 2), pilling = fbmField(128, 128, 223, 3, 16);
    const SampledField fade = fbmField(64, 64, 225, 3, 3), slub = latticeField(64, 256, 227);
    p.each([&](float u, float v, Color& c) {
        // Plain weave: threads over and under every two texels.
        const int x = static_cast<int>(u * kSize), y = static_cast<int>(v * kSize);
        const bool over = ((x / 2) + (y / 2)) % 2 == 0;
        const float along = over ? fract(u * kSize / 2) : fract(v * kSize / 2);
        const float thread = 0.82f + 0.18f * std::sin(along * 3.14159f);
        Color base = scaled(rgb(168, 160, 146), thread * (0.92f + 0.1f * slub.at(u, v)));
        // Rubbed flat and faded where people sat; bobbles of lint; old brown stains with darker rims.
        base = mix(base, rgb(186, 180, 166), smooth01(0.55f, 0.8f, fade.at(u, v)) * 0.35f);
        base = mix(base, rgb(120, 114, 104), smooth01(0.62f, 0.72f, pilling.at(u, v)) * 0.5f);
        const float s = stains.at(u, v);
        base = mix(base, rgb(96, 80, 60), smooth01(0.6f, 0.72f, s) * 0.55f);
        base = mix(base, rgb(80, 64, 46), (1.0f - smooth01(0.0f, 0.012f, std::abs(s - 0.6f))) * 0.4f);
        c = opaque(base);
    });
    return p.toTexture("fabric", true);
}

std::shared_ptr<Texture> mattress() {
    Painter p(kSize, kSize);
    const SampledField stains = fbmField(64, 64, 231, 5, 2), spots = fbmField(64, 64, 233, 4, 5);
    const SampledField weave = latticeField(256, 256, 235);
    const int tufts = 4;  // buttons on a 25 cm grid
    p.each([&](float u, float v, Color& c) {
        // Ticking: narrow faded stripes along v.
        const float stripe = fract(u * 16.0f);
        const bool dark = stripe > 0.72f && stripe < 0.86f;
        Color base = dark ? rgb(118, 120, 118) : rgb(178, 170, 146);
        base = scaled(base, 0.93f + 0.09f * weave.at(u, v));
        // Quilting dimples round each button.
        const float fx = fract(u * tufts) - 0.5f, fy = fract(v * tufts) - 0.5f;
        const float d = dist2d(fx, fy);
        base = scaled(base, 0.82f + 0.18f * smooth01(0.02f, 0.3f, d));
        if (d < 0.035f) base = rgb(96, 92, 80);
        // Yellow tide marks with brown rims, and a few dark old spots.
        const float s = stains.at(u, v);
        base = mix(base, rgb(150, 124, 70), smooth01(0.52f, 0.66f, s) * 0.6f);
        base = mix(base, rgb(104, 78, 44), (1.0f - smooth01(0.0f, 0.014f, std::abs(s - 0.55f))) * 0.55f);
        base = mix(base, rgb(70, 38, 28), smooth01(0.72f, 0.8f, spots.at(u, v)) * 0.7f);
        c = opaque(base);
    });
    return p.toTexture("mattress", true);
}

std::shared_ptr<Texture> paintedMetal() {
    Painter p(kSize, kSize);
    const SampledField fadeF = fbmField(64, 64, 241, 4, 2), chipsF = fbmField(128, 128, 243, 4, 12);
    const SampledField streakF = fbmField(128, 64, 245, 4, 12, 2), speck = latticeField(256, 256, 247);
    p.each([&](float u, float v, Color& c) {
        Color base = mix(rgb(132, 136, 128), rgb(150, 152, 142), fadeF.at(u, v));
        base = scaled(base, 0.95f + 0.07f * speck.at(u, v));
        // Rust runs down from chips: streaks stretched along v.
        const float streak = streakF.at(u, v);
        base = mix(base, rgb(112, 80, 56), smooth01(0.62f, 0.8f, streak) * 0.35f);
        // Chipped paint shows primer, then rust, then bare dark steel in the middle.
        const float chip = chipsF.at(u, v);
        base = mix(base, rgb(120, 104, 88), smooth01(0.68f, 0.7f, chip));
        base = mix(base, rgb(96, 58, 34), smooth01(0.71f, 0.74f, chip));
        base = mix(base, rgb(48, 40, 36), smooth01(0.77f, 0.82f, chip));
        base = mix(base, rgb(70, 66, 58), smooth01(0.6f, 0.85f, fadeF.at(v, u)) * 0.3f);  // grime
        c = opaque(base);
    });
    for (int k = 0; k < 18; ++k) {
        const Vector2 a(hashUnit(k, 1, 249) * kSize, hashUnit(k, 2, 249) * kSize);
        const float ang = hashUnit(k, 3, 249) * 6.2832f, len = 6 + hashUnit(k, 4, 249) * 30;
        wrappedLine(p, a, a + Vector2(std::cos(ang), std::sin(ang)) * len, 0.7f, Color(0.3f, 0.28f, 0.26f, 0.5f));
    }
    return p.toTexture("painted_metal", true);
}

std::shared_ptr<Texture> enamel() {
    Painter p(kSize, kSize);
    const SampledField grimeF = fbmField(64, 64, 251, 4, 2), craze = fbmField(128, 128, 253, 4, 6);
    const SampledField runs = fbmField(64, 128, 255, 4, 10, 2), speck = latticeField(128, 128, 257);
    p.each([&](float u, float v, Color& c) {
        Color base = scaled(rgb(184, 180, 164), 0.96f + 0.05f * speck.at(u, v));
        base = mix(base, rgb(150, 138, 104), smooth01(0.5f, 0.75f, grimeF.at(u, v)) * 0.5f);
        // Fine crazing of the glaze, dirt in the cracks.
        base = mix(base, rgb(112, 102, 82), (1.0f - smooth01(0.0f, 0.008f, std::abs(craze.at(u, v) - 0.5f))) * 0.35f);
        // Brown runs where water dripped for years.
        base = mix(base, rgb(128, 98, 64), smooth01(0.64f, 0.82f, runs.at(u, v)) * 0.35f);
        c = opaque(base);
    });
    for (int k = 0; k < 7; ++k)  // chips down to the black iron
        wrappedDisc(p, Vector2(hashUnit(k, 1, 259) * kSize, hashUnit(k, 2, 259) * kSize),
                    1.5f + hashUnit(k, 3, 259) * 2.5f, Color(0.1f, 0.09f, 0.08f, 0.9f), 1.0f);
    return p.toTexture("enamel", true);
}

}  // namespace

std::shared_ptr<Texture> makeFurnitureTexture(const std::string& name) {
    static const std::map<std::string, std::function<std::shared_ptr<Texture>()>> makers = {
        {"aged_wood", agedWood}, {"fabric", fabric}, {"mattress", mattress},
        {"painted_metal", paintedMetal}, {"enamel", enamel},
    };
    auto it = makers.find(name);
    return it == makers.end() ? nullptr : it->second();
}

}  // namespace hex::assets
