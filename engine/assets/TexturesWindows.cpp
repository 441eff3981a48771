// What the windows show: the garden at night through old glass. Each window of the house picks one of
// these views, so no two neighbouring windows are the same picture.
#include <cmath>
#include <functional>
#include <map>

#include "engine/assets/Painter.h"
#include "engine/assets/ProceduralNoise.h"
#include "engine/assets/TextureMaker.h"

namespace hex::assets {
namespace {

// One night: where the moon is (or none behind cloud), how far off the trees stand, the garden wall,
// how much rain and dirt is on the pane.
struct NightView {
    const char* name;
    float moonX, moonY, moonGlow;  // glow 0: overcast, no moon to see
    float treeLine, treeRough;     // height of the far trees, and how ragged
    float nearTreeX;               // a near trunk and its branches across the view; < 0 for none
    float wallTop;                 // the garden wall's top, 0 for none in view
    float rain, cloud;
    uint32_t seed;
};

const NightView kViews[] = {
    {"window_night_1", 0.7f, 0.78f, 0.6f, 0.22f, 0.08f, -1.0f, 0.12f, 0.2f, 0.6f, 501},
    {"window_night_2", 0.0f, 0.0f, 0.0f, 0.3f, 0.12f, 0.28f, 0.0f, 0.5f, 0.85f, 601},
    {"window_night_3", 0.25f, 0.85f, 0.35f, 0.18f, 0.05f, 0.8f, 0.1f, 0.35f, 0.7f, 701},
    {"window_night_4", 0.0f, 0.0f, 0.15f, 0.26f, 0.15f, -1.0f, 0.16f, 0.7f, 0.8f, 801},
};

std::shared_ptr<Texture> nightView(const NightView& n) {
    const int W = 128, H = 128;
    Painter p(W, H);
    const SampledField clouds(64, 64, [&](float u, float v) { return fbm(u * 3 + v * 0.7f, v * 7, n.seed, 4); });
    const SampledField trees(128, 1, [&](float u, float) {
        return n.treeLine + n.treeRough * fbm(u * 9, 0.5f, n.seed + 1, 3) +
               0.05f * sq(sq(valueNoise(u * 40, 1.5f, n.seed + 2)));
    });
    const SampledField streaks = latticeField(96, 6, n.seed + 3), grime = fbmField(32, 32, n.seed + 4, 4, 3);
    p.each([&](float u, float v, Color& c) {
        // A cold sky, faintly lighter toward the horizon, with the moon's glow in it.
        Color sky = mix(rgb(22, 28, 40), rgb(5, 7, 13), smooth01(0.1f, 1.0f, v));
        const float md = dist2d(u - n.moonX, (v - n.moonY) * 1.2f);
        if (n.moonGlow > 0) {
            sky = mix(sky, rgb(74, 82, 96), std::exp(-md * 7.0f) * n.moonGlow);
            const float disc = 1.0f - smooth01(0.05f, 0.06f, md);
            sky = mix(sky, rgb(170, 174, 168), disc * n.moonGlow);
        }
        sky = mix(sky, rgb(16, 19, 26), smooth01(0.45f, 0.8f, clouds.at(u, v)) * n.cloud);
        // The trees beyond the garden, then the garden wall and the dark lawn.
        const float t = trees.at(u, 0);
        sky = mix(sky, rgb(4, 5, 7), 1.0f - smooth01(t - 0.006f, t + 0.006f, v));
        if (n.wallTop > 0) sky = mix(sky, rgb(10, 10, 11), 1.0f - smooth01(n.wallTop - 0.004f, n.wallTop + 0.004f, v));
        // Rain runs down the glass; dirt gathers at its edges.
        const float rain = smooth01(0.8f, 0.95f, streaks.at(u, v));
        sky = mix(sky, rgb(40, 46, 56), rain * n.rain * 0.5f);
        const float edge = std::min({u, 1.0f - u, v, 1.0f - v});
        sky = mix(sky, rgb(20, 18, 14), (1.0f - smooth01(0.0f, 0.18f, edge)) * (0.4f + 0.4f * grime.at(u, v)));
        c = Color(sky.r, sky.g, sky.b, 1);
    });
    if (n.nearTreeX >= 0) {
        // A near tree, bare, leaning over the window.
        const Vector2 root(n.nearTreeX * W, -4.0f);
        p.line(root, root + Vector2(4.0f, H * 0.55f), 7.0f, rgb(2, 2, 3), 1.0f);
        p.bareBranch(root + Vector2(4.0f, H * 0.55f), 1.3f, H * 0.25f, 4.0f, 5, n.seed + 5, rgb(2, 2, 3));
        p.bareBranch(root + Vector2(2.0f, H * 0.35f), 2.4f, H * 0.2f, 3.0f, 4, n.seed + 6, rgb(2, 2, 3));
    }
    return p.toTexture(n.name, false);
}

}  // namespace

std::shared_ptr<Texture> makeWindowTexture(const std::string& name) {
    static const std::map<std::string, const NightView*> views = [] {
        std::map<std::string, const NightView*> m;
        for (const NightView& n : kViews) m[n.name] = &n;
        return m;
    }();
    auto it = views.find(name);
    return it == views.end() ? nullptr : nightView(*it->second);
}

}  // namespace hex::assets
