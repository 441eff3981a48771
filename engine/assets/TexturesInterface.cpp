// Screen overlays and interface sprites: clamped, with soft alpha edges so they scale well.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "engine/assets/Painter.h"
#include "engine/assets/ProceduralNoise.h"
#include "engine/assets/TextureMaker.h"

namespace hex::assets {
namespace {

// Rounded-rectangle distance in texels (negative inside).
float roundedBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
    const float qx = std::abs(x - cx) - hw + r, qy = std::abs(y - cy) - hh + r;
    return dist2d(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Squarish distance from the screen centre: 0 in the middle, 1 at the edge midpoints, more in corners.
float edgeness(float u, float v) {
    const float x = sq(u * 2 - 1), y = sq(v * 2 - 1);
    return std::sqrt(std::sqrt(x * x + y * y));
}

const Color kDarkBlood = rgb(70, 0, 3), kBlood = rgb(150, 8, 10), kFreshBlood = rgb(190, 20, 18);

// A splat: a heavy core, a ragged rim and droplets flung outward.
void splat(Painter& p, float cx, float cy, float r, uint32_t seed) {
    p.disc(cx, cy, r, kDarkBlood, r * 0.25f);
    for (int k = 0; k < 14; ++k) {
        const float a = hashUnit(k, 0, seed) * 6.2832f;
        const float dist = r * (0.6f + 1.6f * hashUnit(k, 1, seed));
        const float dr = r * (0.08f + 0.3f * hashUnit(k, 2, seed)) * (1.3f - dist / (r * 2.2f));
        const Vector2 at(cx + std::cos(a) * dist, cy + std::sin(a) * dist);
        if (k % 2 == 0) p.line({cx, cy}, at, dr * 1.2f, kBlood, 1.0f);  // every other drop leaves a streak
        p.disc(at.x, at.y, dr, kBlood, 1.0f);
    }
}

// The gaze's blood: a vignette of dark, clotted red closing in from the edges, deepest in the corners,
// its inner rim ragged and threaded with veins that reach toward the middle. The middle stays clear.
std::shared_ptr<Texture> bloodOverlay() {
    const int S = 512;
    Painter p(S, S);
    const SampledField rim = fbmField(128, 128, 401, 5, 5);
    const SampledField clots = fbmField(128, 128, 413, 4, 9);
    const SampledField veinsA = fbmField(192, 192, 417, 4, 7);
    // Crimson only where it thins toward the middle; toward the edges it darkens to almost black.
    const Color kRim = rgb(120, 5, 8), kDeep = rgb(56, 0, 3), kClot = rgb(38, 0, 2);
    p.each([&](float u, float v, Color& c) {
        const float x = u * 2 - 1, y = v * 2 - 1;
        const float r = std::sqrt(x * x + y * y);  // 1 at the edge midpoints, 1.41 in the corners
        const float e = r + 0.22f * (rim.at(u, v) - 0.5f);
        const float shade = smooth01(0.68f, 1.12f, e);
        // Veins: the thin ridges of a noise, only where the red has begun.
        const float ridge = 1 - std::abs(2 * veinsA.at(u, v) - 1);
        const float vein = smooth01(0.93f, 0.985f, ridge) * smooth01(0.7f, 0.95f, e) * (1 - smooth01(1.05f, 1.3f, e));
        const float clot = smooth01(0.55f, 0.8f, clots.at(u, v)) * smooth01(0.75f, 1.1f, e);
        c = mix(kRim, kDeep, smooth01(0.7f, 1.0f, e));
        c = mix(c, kClot, std::max(smooth01(0.9f, 1.25f, e), clot * 0.7f));
        c = mix(c, kClot, vein * 0.7f);
        c.a = clamp01(shade + vein * 0.3f + clot * 0.1f);
    });
    return p.toTexture("blood_overlay", false);
}

// A puncture: a torn dark hole in a bruise of blood, with a thread running down from it.
void puncture(Painter& p, Vector2 at, float size, uint32_t seed) {
    const Color kClot = rgb(14, 0, 1);
    p.disc(at.x, at.y, size * 1.8f, Color(kDarkBlood.r, kDarkBlood.g, kDarkBlood.b, 0.6f), size * 1.4f);
    p.disc(at.x, at.y, size * 0.95f, rgb(80, 3, 5), size * 0.45f);
    p.disc(at.x, at.y, size * 0.75f, kClot, size * 0.35f);
    const float run = size * (2.5f + 5.0f * hashUnit(0, 1, seed));
    p.line(at, at + Vector2(size * 0.3f * (hashUnit(0, 2, seed) - 0.5f), -run), size * 0.35f, kDarkBlood, 1.0f);
}

// One jaw's marks along an arc: the big canines near each end, smaller teeth between.
void jaw(Painter& p, Vector2 centre, Vector2 radius, float from, float to, int teeth, float size, uint32_t seed) {
    for (int k = 0; k < teeth; ++k) {
        const float a = from + (to - from) * (k + 0.5f) / teeth;
        const float s = size * (0.75f + 0.4f * hashUnit(k, 0, seed)) * (k == 1 || k == teeth - 2 ? 1.5f : 1.0f);
        puncture(p, centre + Vector2(std::cos(a) * radius.x, std::sin(a) * radius.y), s, seed + k * 7u);
    }
}

// A claw's gash: a curved tear, thin at both ends, dark in its depth and wet red at its lips, with
// drops running from its lower side. Painted from its distance, so the tear has no seams; each piece
// of the curve only visits the texels it can reach.
void gash(Painter& p, Vector2 from, Vector2 bend, Vector2 to, float width, uint32_t seed) {
    const Color kClot = rgb(14, 0, 1), kLip = rgb(105, 5, 7);
    constexpr int kSteps = 40;
    Vector2 pts[kSteps + 1];
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        pts[i] = (1 - t) * (1 - t) * from + 2 * (1 - t) * t * bend + t * t * to;
    }
    const float reach = width * 2.5f;
    const int x0 = std::max(0, static_cast<int>(std::min({from.x, bend.x, to.x}) - reach));
    const int y0 = std::max(0, static_cast<int>(std::min({from.y, bend.y, to.y}) - reach));
    const int x1 = std::min(p.width() - 1, static_cast<int>(std::max({from.x, bend.x, to.x}) + reach));
    const int y1 = std::min(p.height() - 1, static_cast<int>(std::max({from.y, bend.y, to.y}) + reach));
    if (x1 < x0 || y1 < y0) return;
    const int bw = x1 - x0 + 1, bh = y1 - y0 + 1;
    // Nearest distance to the curve and where along it, for every texel near it.
    std::vector<float> best(static_cast<size_t>(bw) * bh, 1e9f), along(best.size(), 0);
    for (int i = 0; i < kSteps; ++i) {
        const Vector2 a = pts[i], ab = pts[i + 1] - a;
        const float len2 = std::max(glm::dot(ab, ab), 1e-6f);
        const int sx0 = std::max(x0, static_cast<int>(std::min(a.x, pts[i + 1].x) - reach));
        const int sx1 = std::min(x1, static_cast<int>(std::max(a.x, pts[i + 1].x) + reach));
        const int sy0 = std::max(y0, static_cast<int>(std::min(a.y, pts[i + 1].y) - reach));
        const int sy1 = std::min(y1, static_cast<int>(std::max(a.y, pts[i + 1].y) + reach));
        for (int y = sy0; y <= sy1; ++y)
            for (int x = sx0; x <= sx1; ++x) {
                const Vector2 q(x + 0.5f, y + 0.5f);
                const float s = clamp01(glm::dot(q - a, ab) / len2);
                const float d = glm::length(q - (a + ab * s));
                const size_t k = static_cast<size_t>(y - y0) * bw + (x - x0);
                if (d < best[k]) {
                    best[k] = d;
                    along[k] = (i + s) / kSteps;
                }
            }
    }
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const size_t k = static_cast<size_t>(y - y0) * bw + (x - x0);
            if (best[k] > reach) continue;
            const float t = along[k];
            const float w = width * std::pow(std::sin(3.14159f * t), 0.6f) * (0.85f + 0.3f * valueNoise(t * 11, 0.5f, seed));
            if (w <= 0.05f) continue;
            p.blend(x, y, kDarkBlood, 0.7f * (1 - smooth01(w * 0.9f, w * 2.4f, best[k])));
            p.blend(x, y, kLip, 1 - smooth01(w * 0.55f, w * 1.05f, best[k]));
            p.blend(x, y, kClot, 1 - smooth01(w * 0.15f, w * 0.5f, best[k]));
        }
    for (int i = 6; i < kSteps - 4; i += 9) {
        const Vector2 at = pts[i];
        p.line(at, at + Vector2(0, -width * (3 + 6 * hashUnit(i, 0, seed))), width * 0.35f, kDarkBlood, 1.0f);
    }
}

// The bite: a dark rim, a jaw's print at the lower right and three claw gashes down the right side,
// clear of the health bar above them and of the middle.
std::shared_ptr<Texture> biteOverlay() {
    const int S = 512;
    Painter p(S, S);
    const SampledField rim = fbmField(128, 128, 421, 4, 5);
    const Color kEdge = rgb(46, 0, 3);
    p.each([&](float u, float v, Color& c) {
        const float raw = edgeness(u, v);
        if (raw < 0.6f) return;
        const float a = smooth01(0.78f, 1.12f, raw + 0.3f * (rim.at(u, v) - 0.5f));
        c = mix(kDarkBlood, kEdge, a);
        c.a = a * 0.8f;
    });
    // The square is stretched over a wide screen: arcs are drawn narrower across so they land round.
    const float across = 9.0f / 16.0f;
    const Vector2 bite(0.8f * S, 0.16f * S);
    jaw(p, bite, Vector2(0.1f * S * across, 0.1f * S), 0.35f, 2.8f, 7, S * 0.011f, 423);
    jaw(p, bite + Vector2(0, -0.03f * S), Vector2(0.085f * S * across, 0.07f * S), 3.5f, 5.95f, 6, S * 0.01f, 431);
    for (int k = 0; k < 3; ++k) {
        const float o = k * 0.05f * S;
        gash(p, Vector2(0.74f * S + o * 0.6f, 0.86f * S - o * 0.2f), Vector2(0.86f * S + o * 0.5f, 0.74f * S - o),
             Vector2(0.93f * S + o * 0.4f, 0.46f * S - o * 0.6f), S * (0.011f - k * 0.0015f), 441 + k);
    }
    return p.toTexture("bite_overlay", false);
}

std::shared_ptr<Texture> bloodStain() {
    const int S = 128;
    Painter p(S, S);
    splat(p, S * 0.5f, S * 0.5f, S * 0.16f, 441);
    splat(p, S * 0.62f, S * 0.42f, S * 0.08f, 443);
    p.each([&](float u, float v, Color& c) {
        c = mix(c, kFreshBlood, smooth01(0.6f, 0.9f, valueNoise(u * 12, v * 12, 445)) * 0.35f);
        c.a *= 1.0f - smooth01(0.44f, 0.5f, dist2d(u - 0.5f, v - 0.5f));  // nothing reaches the rim
    });
    return p.toTexture("blood_stain", false);
}

// The safe key, as a signed distance in the plate's texels; also which of the eight pieces a point is in.
float keyShape(float x, float y) {
    const float ring = std::abs(dist2d(x - 58, y - 64) - 24) - 9;
    const float shaft = roundedBox(x, y, 150, 64, 62, 7, 3);
    const float tooth1 = roundedBox(x, y, 184, 46, 6, 13, 2);
    const float tooth2 = roundedBox(x, y, 204, 42, 6, 17, 2);
    const float tooth3 = roundedBox(x, y, 164, 49, 4, 10, 2);
    return std::min({ring, shaft, tooth1, tooth2, tooth3});
}
int keyPiece(float x) { return std::clamp(static_cast<int>((x - 25) / (190.0f / 8)), 0, 7); }

std::shared_ptr<Texture> keyPlate(int found) {
    const int W = 256, H = 128;
    Painter p(W, H);
    const SampledField metalF = fbmField(128, 64, 451, 4, 8, 4), rustF = fbmField(128, 64, 453, 4, 6, 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float fx = x + 0.5f, fy = y + 0.5f, u = fx / W, v = fy / H;
            const float box = roundedBox(fx, fy, W * 0.5f, H * 0.5f, W * 0.5f - 3, H * 0.5f - 3, 16);
            Color c = mix(rgb(28, 27, 26), rgb(48, 46, 42), metalF.at(u, v));
            c = mix(c, rgb(70, 36, 18), smooth01(0.62f, 0.72f, rustF.at(u, v)) * 0.6f);  // rust
            c = scaled(c, 1.0f + 0.35f * (1.0f - smooth01(0, 6, -box)) * (v > 0.5f ? 1.0f : -0.6f));  // bevel
            const bool nearKey = fx > 20 && fx < 226 && fy > 18 && fy < 102;
            const float k = nearKey ? keyShape(fx, fy) : 99.0f;
            const int piece = keyPiece(fx);
            const float seam = std::abs(fract((fx - 25) / (190.0f / 8) + 0.5f) - 0.5f) * (190.0f / 8);
            if (piece < found) {
                const float shine = 0.5f + 0.5f * std::sin((fx + fy * 0.5f) * 0.05f);
                Color gold = mix(rgb(150, 104, 32), rgb(246, 206, 110), shine * (0.6f + 0.4f * (v - 0.3f)));
                gold = scaled(gold, 0.75f + 0.25f * smooth01(0, 4, -k));
                c = mix(c, gold, 1.0f - smooth01(-1, 1, k));
            } else {
                // Missing piece: a dark recess with a dim outline, so the gap reads as a missing part.
                c = mix(c, rgb(10, 10, 10), (1.0f - smooth01(-1, 1, k)) * 0.8f);
                c = mix(c, rgb(150, 140, 120), (1.0f - smooth01(0.4f, 1.8f, std::abs(k))) * 0.7f);
            }
            if (k < 0) c = mix(c, rgb(8, 6, 4), (1.0f - smooth01(0.2f, 1.2f, seam)) * 0.8f);
            // Eight small lamps along the bottom, one per piece.
            for (int i = 0; i < 8 && fy < 24; ++i) {
                const float d = dist2d(fx - (50 + i * 22.0f), fy - 16);
                const Color lamp = i < found ? rgb(255, 210, 120) : rgb(78, 66, 58);
                c = mix(c, lamp, 1.0f - smooth01(3.0f, 4.5f, d));
            }
            // Rivets in the corners.
            if ((fx < 20 || fx > W - 20) && (fy < 20 || fy > H - 20))
                for (float rx : {14.0f, W - 14.0f})
                    for (float ry : {14.0f, H - 14.0f})
                        c = mix(c, rgb(90, 86, 80), 1.0f - smooth01(3.0f, 4.0f, dist2d(fx - rx, fy - ry)));
            c.a = 1.0f - smooth01(-1.5f, 0.5f, box);
            p.at(x, y) = c;
        }
    return p.toTexture("keyplate:" + std::to_string(found), false);
}

// White icon on a soft dark halo so it reads on any background.
void halo(Painter& p, float strength) {
    Painter shadow = p;
    const int W = p.width(), H = p.height(), R = 4;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float a = 0;
            for (int dy = -R; dy <= R; dy += 2)
                for (int dx = -R; dx <= R; dx += 2) {
                    const int sx = std::clamp(x + dx, 0, W - 1), sy = std::clamp(y + dy + 2, 0, H - 1);
                    a = std::max(a, shadow.at(sx, sy).a * (1.0f - dist2d(static_cast<float>(dx), static_cast<float>(dy)) / (R * 1.6f)));
                }
            const Color top = shadow.at(x, y);
            p.at(x, y) = Color(0, 0, 0, a * strength);
            p.blend(x, y, Color(top.r, top.g, top.b, 1), top.a);
        }
}

std::shared_ptr<Texture> speaker(bool on) {
    const int S = 128;
    Painter p(S, S);
    const Color white(0.94f, 0.92f, 0.88f, 1);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const float fx = x + 0.5f, fy = y + 0.5f;
            const float body = roundedBox(fx, fy, 32, 64, 11, 15, 3);
            const float t = std::clamp((fx - 40) / 26.0f, 0.0f, 1.0f);
            const float cone = std::max(std::abs(fy - 64) - (15 + 21 * t), std::max(38 - fx, fx - 66));
            p.blend(x, y, white, 1.0f - smooth01(-1.0f, 1.0f, std::min(body, cone)));
            if (on)
                for (float r : {16.0f, 30.0f, 44.0f}) {
                    const float d = std::abs(dist2d(fx - 66, fy - 64) - r) - 3.5f;
                    const float ang = std::abs(std::atan2(fy - 64, fx - 66));
                    if (fx > 66) p.blend(x, y, white, (1.0f - smooth01(-1, 1, d)) * (1.0f - smooth01(0.75f, 0.85f, ang)));
                }
        }
    if (!on) {
        p.line({80, 44}, {112, 84}, 9, rgb(200, 30, 24), 1.0f);
        p.line({80, 84}, {112, 44}, 9, rgb(200, 30, 24), 1.0f);
    }
    halo(p, 0.6f);
    return p.toTexture(on ? "speaker_on" : "speaker_off", false);
}

std::shared_ptr<Texture> joystickRing() {
    const int S = 256;
    Painter p(S, S);
    p.each([&](float u, float v, Color& c) {
        const float d = dist2d(u - 0.5f, v - 0.5f) * S;
        const float ring = 1.0f - smooth01(4.0f, 9.0f, std::abs(d - 112));
        const float fill = (1.0f - smooth01(100, 112, d)) * 0.14f;
        const float glow = std::exp(-std::abs(d - 112) * 0.12f) * 0.25f;
        c = Color(0.85f, 0.86f, 0.9f, std::max({ring * 0.6f, fill, glow}) * (1.0f - smooth01(120, 127, d)));
    });
    return p.toTexture("joystick_ring", false);
}

std::shared_ptr<Texture> joystickKnob() {
    const int S = 128;
    Painter p(S, S);
    p.each([&](float u, float v, Color& c) {
        const float d = dist2d(u - 0.5f, v - 0.5f) * S;
        const float light = 1.0f - 0.4f * dist2d(u - 0.4f, v - 0.62f) * 2.0f;
        c = Color(0.8f * light, 0.8f * light, 0.84f * light, 0.75f * (1.0f - smooth01(44, 60, d)));
    });
    return p.toTexture("joystick_knob", false);
}

std::shared_ptr<Texture> button(bool pressed) {
    const int W = 256, H = 64;
    Painter p(W, H);
    const SampledField wear = fbmField(128, 32, 461, 4, 8, 2), grime = fbmField(128, 32, 463, 4, 6, 2);
    p.each([&](float u, float v, Color& c) {
        const float fx = u * W, fy = v * H;
        const float box = roundedBox(fx, fy, W * 0.5f, H * 0.5f, W * 0.5f - 2, H * 0.5f - 2, 12);
        Color base = mix(rgb(30, 26, 24), rgb(52, 46, 40), wear.at(u, v));
        base = mix(base, rgb(16, 12, 10), smooth01(0.6f, 0.75f, grime.at(u, v)) * 0.6f);
        if (pressed) base = scaled(base, 0.7f);
        const float rim = 1.0f - smooth01(1.0f, 3.5f, -box);
        const Color rimCol = pressed ? rgb(150, 16, 14) : rgb(140, 128, 110);
        base = mix(base, rimCol, rim * 0.8f);
        const float bevel = (1.0f - smooth01(3.0f, 9.0f, -box)) * (pressed ? -1.0f : 1.0f);
        base = scaled(base, 1.0f + 0.3f * bevel * (v - 0.5f) * 2.0f);
        c = Color(base.r, base.g, base.b, 0.92f * (1.0f - smooth01(-1.5f, 0.5f, box)));
    });
    return p.toTexture(pressed ? "button_pressed" : "button", false);
}

std::shared_ptr<Texture> skipCross() {
    const int S = 128;
    Painter p(S, S);
    const Color white(0.95f, 0.93f, 0.9f, 1);
    p.line({30, 30}, {98, 98}, 14, white, 1.5f);
    p.line({30, 98}, {98, 30}, 14, white, 1.5f);
    halo(p, 0.7f);
    return p.toTexture("skip_cross", false);
}

// A door key, the shape of the plate's safe key drawn at half size in worn brass.
std::shared_ptr<Texture> keyIcon() {
    const int W = 128, H = 64;
    Painter p(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float fx = x + 0.5f, fy = y + 0.5f;
            const float k = keyShape(fx * 2 - 4, fy * 2) * 0.5f;
            const float shine = 0.5f + 0.5f * std::sin((fx + fy) * 0.12f);
            const Color brass = mix(rgb(120, 86, 34), rgb(214, 178, 98), shine * (0.5f + 0.5f * fy / H));
            p.blend(x, y, brass, 1.0f - smooth01(-0.7f, 0.7f, k));
        }
    halo(p, 0.6f);
    return p.toTexture("key_icon", false);
}

// Quiet on purpose: it sits over the middle of the view whenever something can be tapped.
std::shared_ptr<Texture> tapHint() {
    const int S = 64;
    Painter p(S, S);
    const Color light(0.93f, 0.9f, 0.84f, 1);
    p.each([&](float u, float v, Color& c) {
        const float d = dist2d(u - 0.5f, v - 0.5f) * S;
        const float ring = 1.0f - smooth01(1.5f, 3.0f, std::abs(d - 22));
        const float dot = 1.0f - smooth01(4.0f, 6.0f, d);
        const float shade = (1.0f - smooth01(20.0f, 30.0f, d)) * 0.25f;  // keeps it readable on a lit wall
        const float a = std::max(ring * 0.8f, dot);
        c = Color(light.r * a, light.g * a, light.b * a, std::max(a, shade));
    });
    return p.toTexture("tap_hint", false);
}

// A puff of old plaster dust, seen against the flashlight: soft, lumpy at its rim, thin at its heart's
// edge so a few of them overlapping read as a cloud rather than as discs.
std::shared_ptr<Texture> dustPuff() {
    const int S = 64;
    Painter p(S, S);
    p.each([&](float u, float v, Color& c) {
        const float d = dist2d(u - 0.5f, v - 0.5f) * 2;
        const float lumps = valueNoise(u * 6, v * 6, 71) * 0.6f + valueNoise(u * 13, v * 13, 72) * 0.4f;
        const float body = 1.0f - smooth01(0.15f, 1.0f, d + (lumps - 0.5f) * 0.45f);
        c = Color(0.96f, 0.93f, 0.87f, std::clamp(body * (0.55f + 0.45f * lumps), 0.0f, 1.0f));
    });
    return p.toTexture("dust_puff", false);
}

std::shared_ptr<Texture> noticeBacking() {
    const int W = 512, H = 96;
    Painter p(W, H);
    p.each([&](float u, float v, Color& c) {
        const float across = 1.0f - smooth01(0.3f, 0.5f, std::abs(u - 0.5f));
        const float up = 1.0f - smooth01(0.25f, 0.5f, std::abs(v - 0.5f));
        c = Color(0.02f, 0.015f, 0.012f, 0.72f * across * up);
    });
    return p.toTexture("notice_backing", false);
}

// The level's pause button: two bars on a quiet disc, as every player reads "pause and options".
std::shared_ptr<Texture> optionsIcon() {
    const int S = 128;
    Painter p(S, S);
    p.each([&](float u, float v, Color& c) {
        const float d = dist2d(u - 0.5f, v - 0.5f) * S;
        const float rim = 1.0f - smooth01(1.5f, 3.5f, std::abs(d - 56));
        const float fill = (1.0f - smooth01(54, 57, d)) * 0.42f;
        const Color dark = rgb(14, 12, 12);
        c = mix(Color(dark.r, dark.g, dark.b, fill), Color(0.85f, 0.83f, 0.8f, 0.7f), rim * 0.8f);
        c.a = std::max(c.a, rim * 0.7f) * (1.0f - smooth01(60, 63, d));
    });
    const Color light(0.92f, 0.9f, 0.86f, 1);
    p.line({50, 40}, {50, 88}, 13, light, 1.2f);
    p.line({78, 40}, {78, 88}, 13, light, 1.2f);
    return p.toTexture("options_icon", false);
}

// The brightness reference: the ghost girl's shape, white on nothing, for the options to show at the
// tone a barely visible shadow has. Hair down over the face, thin arms, the dress widening to the hem.
std::shared_ptr<Texture> brightnessFigure() {
    const int W = 128, H = 256;
    Painter p(W, H);
    const Color white(1, 1, 1, 1);
    // The body, row by row: hair from the crown to below the shoulders, a narrow bodice, a skirt
    // flaring to an uneven hem.
    p.each([&](float u, float v, Color& c) {
        const float x = std::abs(u * W - 64), y = v * H;
        float half = -1;
        if (y >= 160 && y <= 224) half = 15.5f - (224 - y) * 0.06f;                  // hair over the face
        if (y >= 130 && y < 182) half = std::max(half, 11 + (y - 130) * 0.08f);      // bodice
        if (y >= 38 && y < 130) half = std::max(half, 11 + (130 - y) * 0.26f + 2.5f * std::sin(u * 40) * (130 - y) / 92);
        if (half > 0) c = Color(1, 1, 1, std::max(c.a, 1.0f - smooth01(-1.0f, 1.0f, x - half)));
    });
    p.disc(64, 222, 15, white, 1.5f);            // the crown of the head
    p.line({42, 181}, {86, 181}, 9, white, 1.2f);  // shoulders
    p.line({42, 180}, {33, 106}, 6, white, 1.2f);  // arms hanging apart from the body
    p.line({86, 180}, {95, 106}, 6, white, 1.2f);
    p.disc(33, 103, 4, white, 1.0f);
    p.disc(95, 103, 4, white, 1.0f);
    p.line({56, 40}, {55, 16}, 5, white, 1.2f);    // feet not quite on the floor
    p.line({72, 40}, {73, 18}, 5, white, 1.2f);
    return p.toTexture("brightness_figure", false);
}

std::shared_ptr<Texture> whitePixel() {
    Painter p(1, 1, Color(1, 1, 1, 1));
    return p.toTexture("white", true, false);
}

}  // namespace

std::shared_ptr<Texture> makeInterfaceTexture(const std::string& name) {
    static const std::map<std::string, std::function<std::shared_ptr<Texture>()>> makers = {
        {"blood_overlay", bloodOverlay},
        {"bite_overlay", biteOverlay},
        {"blood_stain", bloodStain},
        {"speaker_on", [] { return speaker(true); }},
        {"speaker_off", [] { return speaker(false); }},
        {"joystick_ring", joystickRing},
        {"joystick_knob", joystickKnob},
        {"button", [] { return button(false); }},
        {"button_pressed", [] { return button(true); }},
        {"skip_cross", skipCross},
        {"key_icon", keyIcon},
        {"tap_hint", tapHint},
        {"notice_backing", noticeBacking},
        {"dust_puff", dustPuff},
        {"white", whitePixel},
        {"options_icon", optionsIcon},
        {"brightness_figure", brightnessFigure},
    };
    if (auto it = makers.find(name); it != makers.end()) return it->second();
    if (name.size() == 10 && name.rfind("keyplate:", 0) == 0 && name[9] >= '0' && name[9] <= '8')
        return keyPlate(name[9] - '0');
    return nullptr;
}

}  // namespace hex::assets
