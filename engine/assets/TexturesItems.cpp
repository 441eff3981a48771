// Materials of the things the player picks up: a diary page written in a hurry, and the diary's
// leather. The page is a picture (one sheet, clamped); the leather tiles, a metre to the tile, mid-toned
// for the diary's vertex colours to darken.
#include <cmath>

#include "engine/assets/Painter.h"
#include "engine/assets/ProceduralNoise.h"
#include "engine/assets/TextureMaker.h"

namespace hex::assets {
namespace {

// Yellowed ruled paper, torn out along its left edge, a line of writing on every rule that wanders
// and leans as the hand got tired; a brown ring where something stood on it; foxing spots. Without
// the writing and twice the size, it is the sheet the diary's last page is read from on screen.
std::shared_ptr<Texture> bookPage(bool writing) {
    const int W = writing ? 192 : 384, H = writing ? 256 : 512;
    const float rule = writing ? 11.0f : 22.0f;
    Painter p(W, H);
    const SampledField age = fbmField(48, 64, 601, 4, 3), fox = fbmField(96, 128, 603, 3, 12);
    p.each([&](float u, float v, Color& c) {
        Color base = mix(rgb(222, 206, 168), rgb(190, 164, 112), smooth01(0.45f, 0.8f, age.at(u, v)));
        // Darker toward the edges, where fingers and damp reached it.
        const float edge = std::min({u, 1 - u, v, 1 - v});
        base = scaled(base, 0.8f + 0.2f * smooth01(0.0f, 0.08f, edge));
        base = mix(base, rgb(150, 110, 60), smooth01(0.72f, 0.8f, fox.at(u, v)) * 0.6f);
        // Faint blue rules, a red margin.
        const float y = v * H;
        if (std::abs(fract(y / rule) - 0.5f) > 0.46f && y < H - rule * 1.6f) base = mix(base, rgb(120, 130, 150), 0.35f);
        if (std::abs(u * 192 - 30) < 0.8f) base = mix(base, rgb(170, 80, 70), 0.4f);
        c = Color(base.r, base.g, base.b, 1);
    });
    // The handwriting: on each rule, words of small joined loops, a pen stroke of 1.1 texels.
    const Color ink(0.16f, 0.13f, 0.16f, 1);
    int line = 0;
    for (float base = H - 29.5f; writing && base > 12; base -= 11.0f, ++line) {
        float x = 36 + 6 * hashUnit(line, 0, 611);
        const float end = W - 14 - 30 * hashUnit(line, 1, 611) * (line % 5 == 4 ? 3.0f : 1.0f);
        const float lean = 0.35f + 0.1f * static_cast<float>(line) / 20;
        int word = 0;
        while (x < end) {
            const float len = 8 + 18 * hashUnit(line, word, 613);
            Vector2 prev(x, base);
            for (float s = 0; s <= len; s += 0.7f) {
                const float t = s / len;
                const float k = hashUnit(line * 97 + word, static_cast<int>(s / 3), 617);
                const float hgt = (k > 0.85f ? 7.0f : 3.2f) * std::abs(std::sin((x + s) * 0.9f + k));
                const Vector2 q(x + s + lean * hgt, base + hgt - (k < 0.08f ? 3.0f : 0.0f) + std::sin(t * 3) * 0.4f);
                p.line(prev, q, 1.1f, ink, 0.8f);
                prev = q;
            }
            x += len + 4 + 3 * hashUnit(line, word, 619);
            ++word;
        }
    }
    // A cup ring, and the torn left edge: ragged, with a few holes of the binding.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float k = static_cast<float>(W) / 192;
            const float fx = (x + 0.5f) / k, fy = (y + 0.5f) / k;
            const float ring = std::abs(dist2d(fx - 140, fy - 70) - 30);
            p.blend(x, y, rgb(130, 90, 50), (1.0f - smooth01(0.5f, 2.5f, ring)) * 0.35f);
            const float tear = 3 + 3 * fbm(fy * 0.08f, 0.5f, 621, 3);
            if (fx < tear) p.blend(x, y, rgb(120, 96, 60), 0.9f);
            for (float hy = 20; hy < H; hy += 36)
                if (dist2d(fx - 9, fy - hy) < 2.2f) p.blend(x, y, rgb(40, 32, 24), 0.8f);
        }
    return p.toTexture(writing ? "book_page" : "diary_sheet", false);
}

std::shared_ptr<Texture> leather() {
    const int S = 128;
    Painter p(S, S);
    const SampledField grain = latticeField(128, 128, 631), creases = fbmField(64, 64, 633, 3, 6);
    const SampledField rubbed = fbmField(64, 64, 635, 4, 2);
    p.each([&](float u, float v, Color& c) {
        Color base = scaled(rgb(150, 120, 100), 0.9f + 0.14f * grain.at(u, v));
        base = mix(base, rgb(90, 70, 58), (1.0f - smooth01(0.0f, 0.03f, std::abs(creases.at(u, v) - 0.5f))) * 0.6f);
        base = mix(base, rgb(196, 170, 140), smooth01(0.62f, 0.8f, rubbed.at(u, v)) * 0.5f);
        c = Color(base.r, base.g, base.b, 1);
    });
    return p.toTexture("leather", true);
}

}  // namespace

std::shared_ptr<Texture> makeItemTexture(const std::string& name) {
    if (name == "book_page") return bookPage(true);
    if (name == "diary_sheet") return bookPage(false);
    if (name == "leather") return leather();
    return nullptr;
}

}  // namespace hex::assets
