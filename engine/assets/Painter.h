#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace hex::assets {

/// Float RGBA working image for the texture makers; y runs up (row 0 is the bottom), as in Texture.
class Painter {
public:
    Painter(int width, int height, Color fill = Color(0, 0, 0, 0));

    int width() const { return w_; }
    int height() const { return h_; }
    Color& at(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
    const Color& at(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }

    /// Calls fn(u, v, colour) for every pixel; u, v are the pixel centre in [0, 1).
    template <class Fn>
    void each(Fn&& fn) {
        for (int y = 0; y < h_; ++y) {
            const float v = (y + 0.5f) / h_;
            for (int x = 0; x < w_; ++x) fn((x + 0.5f) / w_, v, at(x, y));
        }
    }

    /// Alpha-blend `c` (with coverage `a` times c.a) over the pixel.
    void blend(int x, int y, const Color& c, float a);
    /// Soft disc in pixels, `soft` pixels of falloff at the edge.
    void disc(float cx, float cy, float radius, const Color& c, float soft = 1.0f);
    /// Soft line of `width` pixels between two points.
    void line(Vector2 a, Vector2 b, float width, const Color& c, float soft = 1.0f);
    /// A bare tree's limb from `base` at `angle` (radians), forking in two `depth` times more, each fork
    /// shorter and thinner, turned by a draw of `seed`: the dead trees of the pictures and windows.
    void bareBranch(Vector2 base, float angle, float length, float width, int depth, uint32_t seed, const Color& c);

    std::shared_ptr<Texture> toTexture(const std::string& name, bool repeat, bool smooth = true) const;

private:
    int w_, h_;
    std::vector<Color> px_;
};

// Colour helpers shared by the makers; inline, as they run for every texel many times over.
inline Color mix(const Color& a, const Color& b, float t) {
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}
inline Color scaled(const Color& c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }  // alpha kept
inline constexpr Color rgb(int r, int g, int b, float a = 1.0f) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, a); }

}  // namespace hex::assets
