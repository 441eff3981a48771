/*
 * Paints soft-edged shapes into a float image and turns the result into an 8-bit texture.
 * bareBranch draws its strokes with line; line and disc work out a coverage for each pixel near
 * the shape and pass it to blend, which mixes the colour in. Shapes may hang over the edge, as the
 * loops are cut to the image and blend ignores pixels outside it. Later strokes lie over earlier
 * ones, so the order of calls shows.
 */
#include "engine/assets/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ProceduralNoise.h"

namespace hex::assets {

void Painter::bareBranch(Vector2 base, float angle, float length, float width, int depth, uint32_t seed,
                         const Color& c) {
    const Vector2 tip = base + Vector2(std::cos(angle), std::sin(angle)) * length;
    line(base, tip, width, c, 0.7f);
    if (depth == 0) return;
    for (int k = 0; k < 2; ++k) {
        const float turn = (k == 0 ? -1.0f : 1.0f) * (0.3f + 0.5f * hashUnit(depth, k, seed));
        bareBranch(tip, angle + turn, length * (0.6f + 0.15f * hashUnit(k, depth, seed + 1)), width * 0.65f, depth - 1,
                   seed * 3 + k, c);
    }
}

// px_ is sized from w_ and h_, so those must stay declared before it.
Painter::Painter(int width, int height, Color fill)
    : w_(std::max(1, width)), h_(std::max(1, height)), px_(static_cast<size_t>(w_) * h_, fill) {}

void Painter::blend(int x, int y, const Color& c, float a) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    a = clamp01(a * c.a);
    if (a <= 0) return;
    Color& d = at(x, y);
    // Colours are stored without alpha multiplied in, hence the division by outA. Over a clear
    // pixel the result is exactly `c`; at 0.5 over 0.5, outA is 0.75 and `c` has two thirds of the
    // colour.
    const float outA = a + d.a * (1 - a);
    if (outA <= 0) return;
    d.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
    d.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
    d.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
    d.a = outA;
}

void Painter::disc(float cx, float cy, float radius, const Color& c, float soft) {
    soft = std::max(soft, 0.5f);
    const int x0 = static_cast<int>(std::floor(cx - radius - soft)), x1 = static_cast<int>(std::ceil(cx + radius + soft));
    const int y0 = static_cast<int>(std::floor(cy - radius - soft)), y1 = static_cast<int>(std::ceil(cy + radius + soft));
    for (int y = std::max(0, y0); y <= std::min(h_ - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(w_ - 1, x1); ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, reach = radius + soft * 0.5f;
            if (dx * dx + dy * dy >= reach * reach) continue;
            // With radius 10 and soft 1 the coverage is full up to 9, half at 9.75 and gone at
            // 10.5.
            blend(x, y, c, 1.0f - smooth01(radius - soft, reach, std::sqrt(dx * dx + dy * dy)));
        }
}

void Painter::line(Vector2 a, Vector2 b, float width, const Color& c, float soft) {
    soft = std::max(soft, 0.5f);
    const float r = width * 0.5f;
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - r - soft));
    const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + r + soft));
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - r - soft));
    const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + r + soft));
    const Vector2 ab = b - a;
    // The floor lets a and b coincide: t is then 0 and the line becomes a round dot.
    const float len2 = std::max(glm::dot(ab, ab), 1e-6f);
    const float reach = r + soft * 0.5f, reach2 = reach * reach;
    for (int y = std::max(0, y0); y <= std::min(h_ - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(w_ - 1, x1); ++x) {
            const Vector2 p(x + 0.5f, y + 0.5f);
            const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
            const Vector2 off = p - (a + ab * t);
            const float d2 = glm::dot(off, off);
            if (d2 >= reach2) continue;  // most of a slanted line's box
            blend(x, y, c, 1.0f - smooth01(r - soft, reach, std::sqrt(d2)));
        }
}

std::shared_ptr<Texture> Painter::toTexture(const std::string& name, bool repeat, bool smooth) const {
    auto t = std::make_shared<Texture>();
    t->name = name;
    t->width = w_;
    t->height = h_;
    t->repeat = repeat;
    t->smooth = smooth;
    t->pixels.resize(px_.size() * 4);
    // Adding 0.5 rounds to the nearest step, and clamping first keeps the cast in range: 0.5
    // becomes 128 and 1 becomes 255.
    auto to8 = [](float v) { return static_cast<uint8_t>(clamp01(v) * 255.0f + 0.5f); };
    for (size_t i = 0; i < px_.size(); ++i) {
        t->pixels[i * 4 + 0] = to8(px_[i].r);
        t->pixels[i * 4 + 1] = to8(px_[i].g);
        t->pixels[i * 4 + 2] = to8(px_[i].b);
        t->pixels[i * 4 + 3] = to8(px_[i].a);
    }
    return t;
}

}  // namespace hex::assets
