// The menu room's painted words: the signs a finger taps, the name of the game on the wall, the sheet of
// the best escapes. Letters come from DejaVu (the interface's typeface) and are laid on as paint that
// has flaked and run.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>

#include "engine/assets/Painter.h"
#include "engine/assets/ProceduralNoise.h"
#include "engine/assets/TextureMaker.h"
#include "engine/core/Log.h"
#include "engine/ui/TextRenderer.h"

namespace hex::assets {

namespace {

/// White-on-clear glyphs of `text`. The font library is not safe on two threads at once, and textures
/// are made side by side while a scene loads.
std::shared_ptr<Texture> letters(const std::string& text, int px, bool bold, int hAlign = 1) {
    static std::mutex lock;
    std::lock_guard<std::mutex> hold(lock);
    // Kept for the whole run (never torn down after the font library at exit). A missing font shows as
    // boxes; the interface says so when it draws text.
    static Log* quiet = [] {
        auto* l = new Log;
        l->setEcho(false);
        return l;
    }();
    static TextRenderer* renderer = new TextRenderer(*quiet);
    return renderer->render(text, px, bold, 0, hAlign);
}

float coverageAt(const Texture& t, int x, int y) {
    if (x < 0 || y < 0 || x >= t.width || y >= t.height) return 0;
    return t.pixels[(static_cast<size_t>(y) * t.width + x) * 4 + 3] / 255.0f;
}

struct Ink {
    Color colour;
    float flake;    // share of the paint gone (0 none)
    float streak;   // how far down it has run, in pixels (0 none)
    uint32_t seed;
};

/// Paints the glyphs centred on (cx, cy) of the painter, the paint worn by `ink`.
void paintLetters(Painter& p, const Texture& glyphs, float cx, float cy, const Ink& ink) {
    const int x0 = static_cast<int>(cx - glyphs.width / 2.0f), y0 = static_cast<int>(cy - glyphs.height / 2.0f);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            float a = coverageAt(glyphs, x - x0, y - y0);
            // Runs: paint that pooled at a letter's lower edge and crept down.
            if (ink.streak > 0 && a < 0.5f) {
                const float lane = hashUnit(x / 3, 0, ink.seed + 7);
                if (lane > 0.82f) {
                    const float reach = ink.streak * (0.3f + lane);
                    for (int up = 1; up < reach; up += 2)
                        if (coverageAt(glyphs, x - x0, y - y0 + up) > 0.6f) {
                            a = std::max(a, 0.9f * (1.0f - up / reach));
                            break;
                        }
                }
            }
            if (a <= 0) continue;
            const float wear = fbm(x * 0.09f, y * 0.09f, ink.seed, 4);
            const float chip = smooth01(ink.flake - 0.05f, ink.flake + 0.05f, wear);
            const float brush = 0.85f + 0.15f * valueNoise(x * 0.5f, y * 0.04f, ink.seed + 3);
            p.blend(x, y, scaled(ink.colour, brush), a * chip);
        }
}

/// A plank of old dark wood, its edges darker, with a nail at each end.
void plank(Painter& p, uint32_t seed) {
    const float W = static_cast<float>(p.width()), H = static_cast<float>(p.height());
    p.each([&](float u, float v, Color& c) {
        const float grain = fbm(u * 3, v * 28, seed, 4);
        const float rings = 0.5f + 0.5f * std::sin((u * 40 + grain * 6) * 1.3f);
        const float stain = fbm(u * 4, v * 2, seed + 11, 3);
        const float edge = std::min({u, 1 - u, v, 1 - v}) * std::min(W, H);
        const float dark = 0.55f + 0.45f * smooth01(0, 10, edge);
        const Color wood = mix(rgb(58, 40, 27), rgb(88, 63, 42), grain * 0.7f + rings * 0.3f);
        c = scaled(mix(wood, rgb(36, 27, 20), smooth01(0.55f, 0.8f, stain) * 0.6f), dark);
        c.a = 1;
    });
    for (const float x : {H * 0.35f, W - H * 0.35f}) {
        p.disc(x, H * 0.5f, H * 0.07f, rgb(30, 26, 24), 1.5f);
        p.disc(x - 1, H * 0.5f + 1, H * 0.035f, rgb(96, 88, 80), 1.0f);
        for (int i = 0; i < 12; ++i)  // rust that has bled into the wood below the head
            p.disc(x + (hashUnit(i, 1, seed) - 0.5f) * 4, H * 0.5f - 3 - i * 1.5f, H * 0.03f, rgb(84, 44, 24, 0.25f), 2);
    }
}

std::shared_ptr<Texture> sign(const std::string& name, const std::string& word, uint32_t seed) {
    Painter p(512, 160);
    plank(p, seed);
    if (auto g = letters(word, 92, true))
        paintLetters(p, *g, 256, 78, {rgb(214, 204, 180), 0.3f, 0, seed + 1});
    return p.toTexture(name, false);
}

/// The name of the game, brushed on the wallpaper in a dark red that ran before it dried.
std::shared_ptr<Texture> title() {
    Painter p(1024, 256);
    if (auto g = letters("H E X H O U S E", 120, true))
        paintLetters(p, *g, 512, 150, {rgb(118, 18, 14), 0.18f, 70, 91});
    if (auto g = letters("do not go in", 50, false))
        paintLetters(p, *g, 512, 40, {rgb(190, 178, 156, 0.9f), 0.2f, 0, 92});
    return p.toTexture("menu_title", false);
}

/// A sheet of lined paper pinned over the board: the best escapes, and nobody on it yet.
std::shared_ptr<Texture> scoreSheet() {
    Painter p(512, 640);
    p.each([&](float u, float v, Color& c) {
        const float foxing = fbm(u * 6, v * 6, 301, 4);
        const float edge = std::min({u, 1 - u, v, 1 - v});
        c = mix(rgb(214, 204, 176), rgb(168, 146, 104), smooth01(0.55f, 0.85f, foxing) * 0.7f + (0.05f - std::min(edge, 0.05f)) * 8);
        const float line = std::abs(fract(v * 22) - 0.5f);
        if (v < 0.78f && v > 0.08f && line > 0.47f) c = mix(c, rgb(120, 136, 160), 0.35f);
        c.a = 1;
    });
    const Ink pencil{rgb(52, 46, 44), 0.12f, 0, 303};
    if (auto g = letters("BEST ESCAPES", 50, true)) paintLetters(p, *g, 256, 560, pencil);
    const char* rows[] = {"Easy       \u2014", "Medium   \u2014", "Hard       \u2014"};
    for (int i = 0; i < 3; ++i)
        if (auto g = letters(rows[i], 40, false, 0)) paintLetters(p, *g, 250, 430 - i * 70.0f, pencil);
    if (auto g = letters("Nobody has got out yet.", 30, false)) paintLetters(p, *g, 256, 150, {rgb(120, 24, 18), 0.2f, 0, 304});
    return p.toTexture("score_sheet", false);
}

}  // namespace

std::shared_ptr<Texture> makeSignTexture(const std::string& name) {
    static const std::map<std::string, std::function<std::shared_ptr<Texture>()>> makers = {
        {"sign_play", [] { return sign("sign_play", "PLAY", 201); }},
        {"sign_help", [] { return sign("sign_help", "HELP", 202); }},
        {"sign_scores", [] { return sign("sign_scores", "SCORES", 203); }},
        {"sign_back", [] { return sign("sign_back", "BACK", 204); }},
        {"sign_ok", [] { return sign("sign_ok", "OK", 205); }},
        {"menu_title", title},
        {"score_sheet", scoreSheet},
    };
    if (auto it = makers.find(name); it != makers.end()) return it->second();
    return nullptr;
}

}  // namespace hex::assets
