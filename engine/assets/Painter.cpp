#include "engine/assets/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ProceduralNoise.h"

namespace hex::assets {

Painter::Painter(int width, int height, Color fill)
    : w_(std::max(1, width)), h_(std::max(1, height)), px_(static_cast<size_t>(w_) * h_, fill) {}

void Painter::blend(int x, int y, const Color& c, float a) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    a = clamp01(a * c.a);
    if (a <= 0) return;
    Color& d = at(x, y);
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
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            blend(x, y, c, 1.0f - smooth01(radius - soft, radius + soft * 0.5f, d));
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
    const float len2 = std::max(glm::dot(ab, ab), 1e-6f);
    for (int y = std::max(0, y0); y <= std::min(h_ - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(w_ - 1, x1); ++x) {
            const Vector2 p(x + 0.5f, y + 0.5f);
            const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
            const float d = glm::length(p - (a + ab * t));
            blend(x, y, c, 1.0f - smooth01(r - soft, r + soft * 0.5f, d));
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
    auto to8 = [](float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); };
    for (size_t i = 0; i < px_.size(); ++i) {
        t->pixels[i * 4 + 0] = to8(px_[i].r);
        t->pixels[i * 4 + 1] = to8(px_[i].g);
        t->pixels[i * 4 + 2] = to8(px_[i].b);
        t->pixels[i * 4 + 3] = to8(px_[i].a);
    }
    return t;
}

Color mix(const Color& a, const Color& b, float t) {
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}
Color scaled(const Color& c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }
Color rgb(int r, int g, int b, float a) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, a); }

}  // namespace hex::assets
