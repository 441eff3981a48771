// Faces and pictures: the ghost's face for the screens, the night sky, the paintings and the photo.
#include <cmath>
#include <functional>
#include <map>

#include "engine/assets/Painter.h"
#include "engine/assets/ProceduralNoise.h"
#include "engine/assets/TextureMaker.h"

namespace hex::assets {
namespace {

// Soft-edged ellipse in texels.
void ellipse(Painter& p, float cx, float cy, float rx, float ry, const Color& c, float soft = 1.5f) {
    const int x0 = std::max(0, static_cast<int>(cx - rx - soft - 1)), x1 = std::min(p.width() - 1, static_cast<int>(cx + rx + soft + 1));
    const int y0 = std::max(0, static_cast<int>(cy - ry - soft - 1)), y1 = std::min(p.height() - 1, static_cast<int>(cy + ry + soft + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            const float d = (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
            p.blend(x, y, c, 1.0f - smooth01(-soft, soft, d));
        }
}

// Trapezoid standing on y0 (width w0) up to y1 (width w1), centred on cx.
void trapezoid(Painter& p, float cx, float y0, float w0, float y1, float w1, const Color& c) {
    for (int y = std::max(0, static_cast<int>(y0)); y <= std::min(p.height() - 1, static_cast<int>(y1)); ++y) {
        const float t = (y + 0.5f - y0) / std::max(1.0f, y1 - y0);
        const float half = (w0 + (w1 - w0) * t) * 0.5f;
        for (int x = std::max(0, static_cast<int>(cx - half - 2)); x <= std::min(p.width() - 1, static_cast<int>(cx + half + 2)); ++x)
            p.blend(x, y, c, 1.0f - smooth01(-1.0f, 1.0f, std::abs(x + 0.5f - cx) - half));
    }
}

// A strand of hair or a scratch: a wavering line from top to bottom.
void strand(Painter& p, Vector2 from, Vector2 to, float width, const Color& c, uint32_t seed, float wave) {
    const int steps = 12;
    Vector2 prev = from;
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        Vector2 q = from + (to - from) * t;
        q.x += (valueNoise(t * 3.0f, 0.5f, seed) - 0.5f) * wave;
        p.line(prev, q, width * (1.0f - 0.5f * t), c, 0.8f);
        prev = q;
    }
}

// Fine network of cracks in old varnish, plus the varnish's yellowing.
void ageVarnish(Painter& p, uint32_t seed, float cracksStrength) {
    const SampledField net = fbmField(160, 160, seed, 3, 10);
    p.each([&](float u, float v, Color& c) {
        const float n = net.at(u, v);
        const float crack = 1.0f - smooth01(0.0f, 0.025f, std::abs(n - 0.5f));
        c = mix(c, scaled(c, 0.45f), crack * cracksStrength);
        c = mix(c, Color(c.r * 1.0f, c.g * 0.92f, c.b * 0.7f, c.a), 0.5f);
    });
}

void gildedFrame(Painter& p, int border) {
    const int W = p.width(), H = p.height();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int d = std::min({x, y, W - 1 - x, H - 1 - y});
            if (d >= border + 4) continue;
            if (d >= border) {  // shadow the frame casts on the canvas
                p.at(x, y) = scaled(p.at(x, y), 0.45f + 0.12f * (d - border));
                continue;
            }
            const float ridge = std::sin(static_cast<float>(d) / border * 3.14159f * 2.0f);
            const float n = valueNoise(x * 0.3f, y * 0.3f, 201);
            Color gold = mix(rgb(70, 48, 16), rgb(170, 130, 60), 0.5f + 0.35f * ridge + 0.2f * (n - 0.5f));
            if (hashUnit(x, y, 203) > 0.97f) gold = scaled(gold, 0.5f);  // chipped gilt
            p.at(x, y) = gold;
        }
}

// The face and its hair over `backdrop(u, v)`: every layer is mixed over what lies under it, so two
// paintings over different backdrops tell how much of the backdrop shows through each texel.
Painter paintGhostHead(const std::function<Color(float, float)>& backdrop) {
    const int S = 256;
    Painter p(S, S);
    const float cx = 0.5f * S, cy = 0.47f * S, rx = 0.24f * S, ry = 0.34f * S;
    const SampledField mottleF = fbmField(128, 128, 307, 4, 12);
    const SampledField veins = fbmField(128, 128, 309, 4, 7);
    const SampledField sheenF(256, 32, [](float u, float v) { return valueNoise(u * 90, v * 2.5f, 305); });
    const SampledField sway(1, 64, [](float, float v) { return valueNoise(v * 10, 3.0f, 303); });
    const SampledField fringe(256, 1, [](float u, float) { return valueNoise(u * 14, 1.0f, 315); });
    p.each([&](float u, float v, Color& c) { c = backdrop(u, v); });
    // The head's outline: a round crown, the hair widening below it as it hangs to the bottom. The
    // hair in front never reaches past it.
    auto outline = [&](float u, float v) {
        const float x = u * S - cx, y = v * S;
        const float width = rx * (1.25f + 0.5f * (1.0f - v)) + 8.0f * (sway.at(0, v) - 0.5f);
        const float column = 1.0f - smooth01(width - 4, width + 4, std::abs(x));
        if (y < cy) return column;
        const float crown = dist2d(x / width, (y - cy) / (ry * 1.08f));
        return column * (1.0f - smooth01(0.95f, 1.02f, crown));
    };
    // Long hair behind the face, hanging to the bottom.
    p.each([&](float u, float v, Color& c) {
        const float sheen = sheenF.at(u, v);
        const Color hair = mix(rgb(3, 3, 4), rgb(26, 26, 30), sheen * sheen);
        c = mix(c, hair, outline(u, v));
    });
    // The face: pale, cold, shaded like a sphere, narrowing to the chin.
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const float dy = (y + 0.5f - cy) / ry;
            const float narrow = dy < 0 ? 1.0f - 0.2f * dy * dy : 1.0f;
            const float dx = (x + 0.5f - cx) / (rx * narrow);
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d > 1.05f) continue;
            const float u = (x + 0.5f) / S, v = (y + 0.5f) / S;
            const float mottle = mottleF.at(u, v);
            Color skin = mix(rgb(150, 160, 164), rgb(214, 220, 218), mottle);
            skin = scaled(skin, 1.0f - 0.55f * d * d);
            // Blue-grey veins under the skin.
            const float vein = 1.0f - smooth01(0.0f, 0.018f, std::abs(veins.at(u, v) - 0.5f));
            skin = mix(skin, rgb(90, 100, 130), vein * 0.35f);
            // Hollow cheeks.
            const float cheek = std::exp(-(sq((std::abs(u - 0.5f) - 0.13f) * 14) + sq((v - 0.38f) * 10)));
            skin = scaled(skin, 1.0f - 0.35f * cheek);
            p.blend(x, y, skin, 1.0f - smooth01(0.97f, 1.03f, d));
        }
    // Eye sockets and the black hollows in them.
    for (int side = -1; side <= 1; side += 2) {
        const float ex = cx + side * 0.105f * S, ey = 0.53f * S;
        ellipse(p, ex, ey - 2, 0.1f * S, 0.08f * S, rgb(40, 34, 42, 0.55f), 10.0f);
        ellipse(p, ex, ey - 3, 0.062f * S, 0.072f * S, rgb(2, 1, 2), 4.0f);
        ellipse(p, ex, ey - 4, 0.045f * S, 0.055f * S, Color(0, 0, 0, 1), 2.0f);
        // Black streaks run down from the eyes.
        for (int k = 0; k < 3; ++k) {
            const float sx = ex + (k - 1) * 6.0f + side * 2.0f;
            const float len = (0.12f + 0.1f * hashUnit(k, side, 311)) * S;
            strand(p, {sx, ey - 0.06f * S}, {sx + side * 2.0f, ey - 0.06f * S - len}, 3.0f - k * 0.6f,
                   rgb(8, 4, 6, 0.85f), 313 + k + side * 7, 5.0f);
        }
    }
    // Nose shadow and nostrils.
    ellipse(p, cx, 0.43f * S, 0.018f * S, 0.05f * S, rgb(60, 60, 66, 0.35f), 5.0f);
    ellipse(p, cx - 5, 0.395f * S, 3.0f, 2.0f, rgb(20, 16, 18), 1.5f);
    ellipse(p, cx + 5, 0.395f * S, 3.0f, 2.0f, rgb(20, 16, 18), 1.5f);
    // The mouth hangs open, too long.
    ellipse(p, cx, 0.27f * S, 0.06f * S, 0.09f * S, rgb(50, 20, 26, 0.8f), 5.0f);
    ellipse(p, cx, 0.27f * S, 0.042f * S, 0.078f * S, rgb(3, 0, 1), 2.0f);
    // Fringe over the brow, ragged, and strands hanging across the face.
    p.each([&](float u, float v, Color& c) {
        // The long hair hangs forward past both cheeks, leaving a strip of face.
        const float part = rx * (0.74f - 0.4f * smooth01(0.5f, 0.74f, v)) + 7.0f * (sway.at(0, v * 0.7f + u) - 0.5f);
        const float curtain = smooth01(part - 3.0f, part + 3.0f, std::abs(u * S - cx));
        const float sheen = sheenF.at(u, v);
        c = mix(c, mix(rgb(3, 3, 4), rgb(30, 30, 34), sheen * sheen),
              curtain * smooth01(0.12f, 0.3f, v + 0.1f) * outline(u, v));
    });
    p.each([&](float u, float v, Color& c) {
        const float edge = 0.72f + 0.04f * (fringe.at(u, 0) - 0.5f) - 0.5f * std::abs(u - 0.5f);  // parted in the middle
        const float inside = smooth01(edge - 0.01f, edge + 0.01f, v);
        const float sheen = sheenF.at(u, v);
        c = mix(c, mix(rgb(3, 3, 4), rgb(30, 30, 34), sheen * sheen), inside * outline(u, v));
    });
    for (int k = 0; k < 9; ++k) {
        const float sx = cx + (hashUnit(k, 1, 317) - 0.5f) * 0.36f * S;
        const float len = (0.25f + 0.35f * hashUnit(k, 2, 317)) * S;
        strand(p, {sx, 0.68f * S}, {sx + (hashUnit(k, 3, 317) - 0.5f) * 30.0f, 0.68f * S - len},
               2.5f + 2.0f * hashUnit(k, 4, 317), rgb(4, 4, 5, 0.9f), 319 + k, 10.0f);
    }
    return p;
}

// Film grain, as if seen on an old screen.
float grainAt(float u, float v, int size) {
    return 0.9f + 0.2f * hashUnit(static_cast<int>(u * size), static_cast<int>(v * size), 321);
}

std::shared_ptr<Texture> ghostFace() {
    // Dark, with a cold haze behind the head, and the screen's vignette over it all.
    const SampledField haze = fbmField(64, 64, 301, 4, 6);
    Painter p = paintGhostHead([&](float u, float v) {
        const float halo = std::exp(-((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f)) * 9.0f);
        return mix(rgb(4, 5, 7), rgb(38, 44, 50), halo * (0.5f + 0.5f * haze.at(u, v)));
    });
    p.each([&](float u, float v, Color& c) {
        const float vig = 1.0f - 0.7f * smooth01(0.25f, 0.75f, dist2d(u - 0.5f, v - 0.5f));
        c = scaled(c, vig * grainAt(u, v, p.width()));
        c.a = 1;
    });
    return p.toTexture("ghost_face", false);
}

// The same face with nothing round it: only the head and its hair are opaque, the hair thinning out
// toward the bottom, so it hangs in the air with no disc of backdrop round it. Painted once over
// black and once over white; what differs between the two is backdrop showing through.
std::shared_ptr<Texture> ghostFaceCutout() {
    Painter p = paintGhostHead([](float, float) { return Color(0, 0, 0, 1); });
    const Painter overWhite = paintGhostHead([](float, float) { return Color(1, 1, 1, 1); });
    const SampledField ragged(64, 64, [](float u, float v) { return valueNoise(u * 9, v * 9, 331); });
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            Color& c = p.at(x, y);
            const Color& w = overWhite.at(x, y);
            const float shows = ((w.r - c.r) + (w.g - c.g) + (w.b - c.b)) / 3.0f;
            const float a = clamp01(1.0f - shows);
            const float u = (x + 0.5f) / p.width(), v = (y + 0.5f) / p.height();
            const float k = a > 1e-3f ? grainAt(u, v, p.width()) / a : 0.0f;  // un-mix the black backdrop
            c = Color(std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), 1);
            const float ends = smooth01(0.0f, 0.22f, v + 0.08f * (ragged.at(u, v) - 0.5f));
            c.a = a * ends;
        }
    return p.toTexture("ghost_face_cutout", false);
}

std::shared_ptr<Texture> nightSky() {
    const int S = 256;
    Painter p(S, S);
    const float mx = 0.68f, my = 0.72f, mr = 0.085f;
    const SampledField clouds(128, 128, [](float u, float v) { return fbm(u * 3 + v * 0.5f, v * 9, 335, 5); });
    const SampledField treeline(256, 1, [](float u, float) {
        return 0.08f + 0.05f * fbm(u * 24, 0.5f, 337, 3) + 0.04f * sq(sq(valueNoise(u * 60, 1.5f, 339)));
    });
    p.each([&](float u, float v, Color& c) {
        Color sky = mix(rgb(16, 22, 38), rgb(2, 3, 9), smooth01(0.0f, 1.0f, v));
        const float md = dist2d(u - mx, v - my);
        sky = mix(sky, rgb(70, 80, 96), std::exp(-md * 9.0f) * 0.55f);  // glow
        const int x = static_cast<int>(u * S), y = static_cast<int>(v * S);
        const float star = hashUnit(x, y, 331);
        if (star > 0.994f && md > mr * 1.5f) sky = mix(sky, rgb(200, 210, 230), (star - 0.994f) / 0.006f * smooth01(0.2f, 0.6f, v));
        // The moon, pale and pocked.
        const float disc = 1.0f - smooth01(mr - 0.004f, mr + 0.004f, md);
        const float crater = disc > 0 ? fbm(u * 30, v * 30, 333, 4) : 0.0f;
        const Color moon = mix(rgb(168, 170, 160), rgb(226, 228, 216), smooth01(0.3f, 0.7f, crater));
        sky = mix(sky, moon, disc);
        // Thin clouds drift over everything, veiling the moon.
        const float cloud = clouds.at(u, v);
        sky = mix(sky, rgb(20, 24, 32), smooth01(0.5f, 0.75f, cloud) * 0.8f);
        // A ragged line of trees along the bottom.
        const float trees = treeline.at(u, 0);
        sky = mix(sky, rgb(1, 1, 2), 1.0f - smooth01(trees - 0.004f, trees + 0.004f, v));
        c = Color(sky.r, sky.g, sky.b, 1);
    });
    return p.toTexture("night_sky", false);
}

// The portrait's canvas; `sitter` false leaves a torn, dark hollow where her head was, for the painting
// whose head leans out of it (the head itself is a model set in front of the hollow).
enum class Sitter { Mother, Torn, Girl };

Painter paintPortrait(Sitter who) {
    const bool sitter = who != Sitter::Torn, girl = who == Sitter::Girl;
    const int W = 192, H = 256;
    Painter p(W, H);
    const SampledField brush = fbmField(64, 64, 341, 4, 5);
    p.each([&](float u, float v, Color& c) {
        const float halo = std::exp(-(sq((u - 0.5f) * 2.5f) + sq((v - 0.62f) * 2.5f)));
        c = mix(rgb(18, 16, 10), rgb(70, 62, 40), halo * (0.7f + 0.3f * brush.at(u, v)));
    });
    const float cx = W * 0.5f;
    // The mother in black; her girl in the white dress she is buried in, narrower in the shoulders.
    const Color dress = girl ? rgb(176, 170, 152) : rgb(14, 12, 14);
    trapezoid(p, cx, 0, W * (girl ? 0.7f : 0.95f), H * 0.36f, W * (girl ? 0.3f : 0.42f), dress);
    ellipse(p, cx, H * 0.36f, W * (girl ? 0.16f : 0.22f), H * 0.05f, dress, 3.0f);   // shoulders
    trapezoid(p, cx, H * 0.36f, W * 0.11f, H * 0.47f, W * 0.09f, rgb(170, 160, 140));  // neck
    ellipse(p, cx, H * 0.38f, W * 0.055f, H * 0.02f, rgb(120, 110, 96, 0.6f), 3.0f);   // collar shadow
    if (girl) {
        // Long black hair down both sides to the chest, a small face with the mother's eyes.
        trapezoid(p, cx, H * 0.3f, W * 0.44f, H * 0.62f, W * 0.36f, rgb(18, 13, 10));
        ellipse(p, cx, H * 0.63f, W * 0.18f, H * 0.13f, rgb(20, 14, 10), 3.0f);
        ellipse(p, cx, H * 0.57f, W * 0.115f, H * 0.1f, rgb(204, 194, 172), 2.0f);        // face
        for (int side = -1; side <= 1; side += 2) {
            ellipse(p, cx + side * W * 0.045f, H * 0.585f, W * 0.032f, H * 0.018f, rgb(90, 70, 60, 0.6f), 4.0f);
            ellipse(p, cx + side * W * 0.045f, H * 0.58f, W * 0.02f, H * 0.014f, Color(0, 0, 0, 1), 1.2f);
        }
        ellipse(p, cx, H * 0.525f, W * 0.022f, H * 0.004f, rgb(90, 50, 46), 1.2f);
        trapezoid(p, cx, H * 0.36f, W * 0.08f, H * 0.47f, W * 0.07f, rgb(180, 170, 150));  // neck over the hair
    } else if (sitter) {
        ellipse(p, cx - W * 0.16f, H * 0.63f, W * 0.09f, H * 0.1f, rgb(20, 14, 10), 3.0f);  // hair
        ellipse(p, cx + W * 0.16f, H * 0.63f, W * 0.09f, H * 0.1f, rgb(20, 14, 10), 3.0f);
        ellipse(p, cx, H * 0.63f, W * 0.19f, H * 0.15f, rgb(22, 15, 10), 3.0f);
        ellipse(p, cx, H * 0.575f, W * 0.14f, H * 0.12f, rgb(196, 184, 160), 2.0f);        // face
        ellipse(p, cx, H * 0.66f, W * 0.15f, H * 0.04f, rgb(22, 15, 10), 2.0f);            // parting
        for (int side = -1; side <= 1; side += 2) {
            ellipse(p, cx + side * W * 0.055f, H * 0.59f, W * 0.04f, H * 0.02f, rgb(90, 70, 60, 0.6f), 4.0f);
            ellipse(p, cx + side * W * 0.055f, H * 0.585f, W * 0.025f, H * 0.016f, Color(0, 0, 0, 1), 1.2f);
        }
        ellipse(p, cx, H * 0.515f, W * 0.03f, H * 0.004f, rgb(80, 40, 36), 1.2f);  // thin, unsmiling mouth
    } else {
        // Torn through to the dark behind the canvas: ragged edges, curled flaps of paint, a smear of
        // the pale face dragged down the dress.
        const SampledField rag(64, 64, [](float u, float v) { return valueNoise(u * 14, v * 14, 345); });
        p.each([&](float u, float v, Color& c) {
            const float d = dist2d((u - 0.5f) / 0.2f, (v - 0.59f) / 0.19f) + 0.35f * (rag.at(u, v) - 0.5f);
            const float hole = 1.0f - smooth01(0.9f, 1.0f, d);
            const float lip = std::exp(-sq((d - 1.02f) * 14.0f));
            c = mix(c, rgb(150, 138, 112), lip * 0.55f);  // the canvas's torn, pale edge
            c = mix(c, rgb(3, 2, 2), hole);
        });
        for (int k = 0; k < 5; ++k) {
            const float sx = cx + (hashUnit(k, 1, 347) - 0.5f) * W * 0.16f;
            strand(p, {sx, H * 0.44f}, {sx + (hashUnit(k, 2, 347) - 0.5f) * 8.0f, H * (0.2f + 0.1f * hashUnit(k, 3, 347))},
                   3.5f, rgb(150, 140, 120, 0.5f), 349 + k, 4.0f);
        }
    }
    ageVarnish(p, 343, 0.5f);
    gildedFrame(p, 14);
    return p;
}

std::shared_ptr<Texture> portrait() { return paintPortrait(Sitter::Mother).toTexture("painting_portrait", false); }
std::shared_ptr<Texture> portraitTorn() { return paintPortrait(Sitter::Torn).toTexture("painting_portrait_torn", false); }
std::shared_ptr<Texture> portraitGirl() { return paintPortrait(Sitter::Girl).toTexture("portrait_girl", false); }

// An old picture tube's look over a 4:3 picture: scan lines, snow, a brighter bar rolling through, a
// few lines torn sideways, and the tube's corners dark.
void tubeLook(Painter& p, float snow, uint32_t seed) {
    const int W = p.width(), H = p.height();
    Painter torn = p;
    for (int y = 0; y < H; ++y) {
        const float band = valueNoise(y * 0.09f, 0.5f, seed);
        const int shift = band > 0.78f ? static_cast<int>((band - 0.78f) * 90.0f) : 0;
        for (int x = 0; x < W; ++x) torn.at(x, y) = p.at(std::min(W - 1, x + shift), y);
    }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float u = (x + 0.5f) / W, v = (y + 0.5f) / H;
            Color c = torn.at(x, y);
            const float grain = hashUnit(x, y, seed + 1) * 0.7f + hashUnit(x / 2, y, seed + 2) * 0.3f;
            c = mix(c, Color(grain, grain, grain * 1.04f, 1), snow);
            c = scaled(c, (y % 3 == 0) ? 0.62f : 1.0f);                               // scan lines
            c = scaled(c, 1.0f + 0.35f * std::exp(-sq((v - 0.3f) * 9.0f)));           // the rolling bar
            const float corner = dist2d((u - 0.5f) * 1.15f, v - 0.5f);
            c = scaled(c, 1.0f - smooth01(0.42f, 0.62f, corner));
            c.r = std::min(c.r, 1.0f), c.g = std::min(c.g, 1.0f), c.b = std::min(c.b, 1.0f), c.a = 1;
            p.at(x, y) = c;
        }
}

// A bald, pale face too close to the glass: gaunt, hollow black eyes, a long open mouth.
void paintScreenFace(Painter& p, const Color& skinLight, const Color& skinDark, uint32_t seed) {
    const int W = p.width(), H = p.height();
    const float cx = 0.5f * W, cy = 0.5f * H, rx = 0.3f * W, ry = 0.48f * H;
    const SampledField mottleF = fbmField(64, 64, seed, 4, 8);
    p.each([&](float u, float v, Color& c) { c = mix(rgb(6, 7, 8), rgb(22, 24, 26), mottleF.at(u, v)); });
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float dy = (y + 0.5f - cy) / ry;
            const float narrow = dy < 0 ? 1.0f - 0.28f * dy * dy : 1.0f - 0.08f * dy;  // the chin draws in
            const float dx = (x + 0.5f - cx) / (rx * narrow);
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d > 1.05f) continue;
            const float u = (x + 0.5f) / W, v = (y + 0.5f) / H;
            Color skin = mix(skinDark, skinLight, mottleF.at(u * 2.0f, v * 2.0f));
            skin = scaled(skin, 1.0f - 0.6f * d * d);
            const float cheek = std::exp(-(sq((std::abs(u - 0.5f) - 0.17f) * 12) + sq((v - 0.4f) * 8)));
            skin = scaled(skin, 1.0f - 0.45f * cheek);
            p.blend(x, y, skin, 1.0f - smooth01(0.96f, 1.04f, d));
        }
    // Sunken sockets, not a pair: the left sags lower and wider. Dark runs down the cheeks below them.
    for (int side = -1; side <= 1; side += 2) {
        const float ex = cx + side * 0.12f * W, ey = (side < 0 ? 0.56f : 0.59f) * H;
        const float grow = side < 0 ? 1.15f : 1.0f;
        ellipse(p, ex, ey, 0.095f * W * grow, 0.13f * H * grow, rgb(30, 26, 30, 0.75f), 10.0f);
        ellipse(p, ex, ey - 1, 0.058f * W * grow, 0.09f * H * grow, Color(0, 0, 0, 1), 3.0f);
        for (int k = 0; k < 2; ++k)
            strand(p, {ex + (k - 0.5f) * 7.0f, ey - 0.06f * H}, {ex + (k - 0.5f) * 9.0f, ey - (0.22f + 0.08f * k) * H},
                   2.6f, rgb(20, 14, 16, 0.6f), seed + 11 + k + side * 5, 4.0f);
    }
    ellipse(p, cx - 4, 0.42f * H, 2.5f, 4.0f, rgb(10, 8, 9), 1.5f);  // nose slits
    ellipse(p, cx + 4, 0.42f * H, 2.5f, 4.0f, rgb(10, 8, 9), 1.5f);
    // The mouth hangs open, too long and a little to one side.
    ellipse(p, cx + 3, 0.21f * H, 0.055f * W, 0.13f * H, rgb(40, 20, 24, 0.8f), 5.0f);
    ellipse(p, cx + 4, 0.2f * H, 0.036f * W, 0.11f * H, Color(0, 0, 0, 1), 2.0f);
}

// The face on a tube: `dim` darkens it under the snow (the set left on after the face has gone).
std::shared_ptr<Texture> tubePicture(const char* name, const Color& light, const Color& dark, uint32_t seed, float dim,
                                     float snow) {
    Painter p(256, 192);
    paintScreenFace(p, light, dark, seed);
    p.each([dim](float, float, Color& c) { c = scaled(c, dim); });
    tubeLook(p, snow, seed + 2 + (snow > 0.5f ? 4 : 0));
    return p.toTexture(name, false);
}

std::shared_ptr<Texture> screenFace() { return tubePicture("screen_face", rgb(218, 224, 226), rgb(120, 128, 134), 371, 1.0f, 0.22f); }
// Snow with the face still faintly in it.
std::shared_ptr<Texture> screenStatic() {
    return tubePicture("screen_static", rgb(218, 224, 226), rgb(120, 128, 134), 371, 0.22f, 0.75f);
}
std::shared_ptr<Texture> monitorFace() { return tubePicture("monitor_face", rgb(196, 222, 232), rgb(70, 100, 120), 379, 1.0f, 0.15f); }

// A picture tube switched off: near-black glass, a faint curved sheen, dust.
std::shared_ptr<Texture> screenDark() {
    Painter p(128, 96);
    p.each([](float u, float v, Color& c) {
        const float sheen = std::exp(-(sq((u - 0.32f) * 4.0f) + sq((v - 0.7f) * 6.0f) + 6.0f * (u - 0.32f) * (v - 0.7f)));
        c = mix(rgb(10, 12, 12), rgb(36, 42, 44), 0.5f * sheen + 0.25f * hashUnit(static_cast<int>(u * 128),
                                                                                     static_cast<int>(v * 96), 383));
        c = scaled(c, 1.0f - 0.5f * smooth01(0.4f, 0.62f, dist2d((u - 0.5f) * 1.15f, v - 0.5f)));
        c.a = 1;
    });
    return p.toTexture("screen_dark", false);
}

std::shared_ptr<Texture> landscape() {
    const int W = 256, H = 192;
    Painter p(W, H);
    const SampledField clouds = fbmField(128, 128, 351, 5, 4, 6), soil = fbmField(64, 64, 355, 3, 10);
    const SampledField ridge(256, 1, [](float u, float) { return fbm(u * 8, 1.0f, 353, 3); });
    p.each([&](float u, float v, Color& c) {
        const float cloud = clouds.at(u, v);
        Color sky = mix(rgb(60, 66, 52), rgb(18, 22, 20), v);
        sky = mix(sky, rgb(100, 96, 70), smooth01(0.55f, 0.8f, cloud) * 0.5f);
        sky = mix(sky, rgb(120, 118, 90), std::exp(-dist2d(u - 0.25f, v - 0.75f) * 12.0f));  // dim moon
        const float hill = 0.32f + 0.12f * std::exp(-sq((u - 0.62f) * 3.0f)) + 0.03f * ridge.at(u, 0);
        const Color ground = mix(rgb(10, 12, 8), rgb(26, 28, 18), soil.at(u, v));
        c = mix(sky, ground, 1.0f - smooth01(hill - 0.005f, hill + 0.005f, v));
    });
    // The house on the hill, one window lit.
    const float hx = W * 0.62f, hy = H * 0.43f;
    trapezoid(p, hx, hy - 4, 46, hy + 30, 46, rgb(8, 8, 8));
    trapezoid(p, hx, hy + 30, 56, hy + 52, 2, rgb(8, 8, 8));
    trapezoid(p, hx + 14, hy + 34, 6, hy + 52, 6, rgb(8, 8, 8));  // chimney
    ellipse(p, hx - 10, hy + 16, 4, 5, rgb(230, 180, 80), 1.0f);
    ellipse(p, hx - 10, hy + 16, 14, 14, rgb(230, 180, 80, 0.12f), 10.0f);
    p.bareBranch({W * 0.2f, H * 0.28f}, 1.45f, 38, 6, 5, 357, rgb(6, 6, 6));
    ageVarnish(p, 359, 0.45f);
    gildedFrame(p, 12);
    return p.toTexture("painting_landscape", false);
}

std::shared_ptr<Texture> familyPhoto() {
    const int W = 256, H = 192, border = 10;
    Painter p(W, H);
    const SampledField wall = fbmField(64, 64, 361, 3, 4), stains = fbmField(64, 64, 367, 4, 3);
    const SampledField paper = fbmField(64, 64, 369, 3, 8);
    p.each([&](float u, float v, Color& c) {
        c = mix(rgb(150, 120, 84), rgb(96, 72, 48), v * 0.6f + 0.4f * wall.at(u, v));
    });
    const Color dark = rgb(46, 32, 22), face = rgb(200, 170, 128);
    struct Person { float x, height, shoulders; bool longHair; };
    const Person people[] = {{0.3f, 0.8f, 0.2f, false}, {0.52f, 0.72f, 0.16f, true}, {0.72f, 0.5f, 0.11f, true}};
    for (const auto& who : people) {
        const float x = who.x * W, top = who.height * H, headR = std::max(11.0f, who.shoulders * W * 0.36f);
        if (who.longHair) ellipse(p, x, top - headR * 1.5f, headR * 1.1f, headR * 1.5f, dark, 2.0f);
        trapezoid(p, x, 0, who.shoulders * W * 1.1f, top - headR * 2.5f, who.shoulders * W, dark);
        ellipse(p, x, top - headR * 2.5f, who.shoulders * W * 0.5f, headR * 0.6f, dark, 1.5f);  // shoulders
        ellipse(p, x, top - headR * 2.15f, headR * 0.5f, headR * 0.3f, scaled(face, 0.8f), 1.2f);  // collar
        trapezoid(p, x, top - headR * 2.4f, headR * 0.7f, top - headR * 1.6f, headR * 0.7f, face);
        ellipse(p, x, top - headR, headR * 0.85f, headR, face, 1.5f);
        ellipse(p, x, top - headR * 0.35f, headR * 0.95f, headR * 0.55f, dark, 1.5f);  // hair
        ellipse(p, x - headR * 0.35f, top - headR * 1.05f, 1.6f, 1.4f, dark, 0.8f);
        ellipse(p, x + headR * 0.35f, top - headR * 1.05f, 1.6f, 1.4f, dark, 0.8f);
    }
    ellipse(p, 0.52f * W, 0.3f * H, 0.07f * W, 0.06f * H, rgb(180, 160, 126), 2.0f);  // the baby, wrapped
    ellipse(p, 0.52f * W + 4, 0.33f * H, 0.025f * W, 0.03f * H, face, 1.2f);
    // The girl's face has been scratched away.
    const float gx = 0.72f * W, gy = 0.5f * H - 11.0f;
    for (int k = 0; k < 26; ++k) {
        const float a = hashUnit(k, 1, 363) * 6.2832f, r = 6 + 8 * hashUnit(k, 2, 363);
        const Vector2 d(std::cos(a) * r, std::sin(a) * r);
        p.line({gx - d.x, gy - d.y}, {gx + d.x, gy + d.y}, 1.2f, rgb(236, 228, 210, 0.85f), 0.6f);
    }
    p.each([&](float u, float v, Color& c) {
        const int x = static_cast<int>(u * W), y = static_cast<int>(v * H);
        const float vig = 1.0f - 0.6f * smooth01(0.3f, 0.8f, dist2d((u - 0.5f) * 1.2f, v - 0.5f));
        c = scaled(c, vig * (0.88f + 0.24f * hashUnit(x, y, 365)));
        c = mix(c, rgb(110, 80, 40), smooth01(0.6f, 0.75f, stains.at(u, v)) * 0.4f);  // stains
        const float crease = 1.0f - smooth01(0.0f, 0.006f, std::abs(u - 0.41f - 0.03f * v));
        c = mix(c, rgb(220, 210, 190), crease * 0.5f);
        if (x < border || y < border || x >= W - border || y >= H - border)
            c = mix(rgb(222, 212, 186), rgb(180, 164, 130), paper.at(u, v));
        c.a = 1;
    });
    return p.toTexture("family_photo", false);
}

}  // namespace

std::shared_ptr<Texture> makePictureTexture(const std::string& name) {
    static const std::map<std::string, std::function<std::shared_ptr<Texture>()>> makers = {
        {"ghost_face", ghostFace},         {"ghost_face_cutout", ghostFaceCutout}, {"night_sky", nightSky},   {"painting_portrait", portrait}, {"portrait_girl", portraitGirl},
        {"painting_landscape", landscape}, {"family_photo", familyPhoto},  {"painting_portrait_torn", portraitTorn},
        {"screen_face", screenFace},       {"screen_static", screenStatic},        {"monitor_face", monitorFace}, {"screen_dark", screenDark},
    };
    auto it = makers.find(name);
    return it == makers.end() ? nullptr : it->second();
}

}  // namespace hex::assets
