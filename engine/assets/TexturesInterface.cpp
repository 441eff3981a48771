// Screen overlays and interface sprites: clamped, with soft alpha edges so they scale well.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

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

void drip(Painter& p, float x, float top, float length, float width, uint32_t seed) {
    const float bottom = top - length;
    Vector2 prev(x, top);
    for (float y = top - 6.0f; y > bottom - 6.0f; y -= 6.0f) {
        const float yy = std::max(y, bottom);
        const Vector2 at(x + (valueNoise(yy * 0.05f, 0.5f, seed) - 0.5f) * 4.0f, yy);
        p.line(prev, at, 2.0f * width * (0.6f + 0.4f * (yy - bottom) / length), kDarkBlood, 1.0f);
        prev = at;
    }
    p.disc(x, bottom, width * 1.4f, kDarkBlood, 1.0f);
}

std::shared_ptr<Texture> bloodOverlay() {
    const int S = 512;
    Painter p(S, S);
    const SampledField rim = fbmField(128, 128, 401, 4, 6);
    const SampledField wet(128, 128, [](float u, float v) { return valueNoise(u * 40, v * 40, 411, 40); });
    p.each([&](float u, float v, Color& c) {
        const float raw = edgeness(u, v);
        if (raw < 0.48f) return;  // beyond the reach of the noise: stays clear
        const float n = rim.at(u, v);
        const float e = raw + 0.45f * (n - 0.5f);
        const float a = smooth01(0.72f, 1.02f, e);
        const float thick = smooth01(0.85f, 1.1f, e);
        c = mix(kBlood, kDarkBlood, thick);
        c.a = a * 0.95f;
    });
    // Splats near the edges and corners only, so the middle stays clear.
    for (int k = 0; k < 22; ++k) {
        const float t = hashUnit(k, 0, 403), side = hashUnit(k, 1, 403);
        const float depth = 0.02f + 0.1f * hashUnit(k, 2, 403);
        float u = t, v = depth;
        if (side < 0.25f) std::swap(u, v);
        else if (side < 0.5f) v = 1 - depth;
        else if (side < 0.75f) { u = 1 - depth; v = t; }
        splat(p, u * S, v * S, S * (0.02f + 0.035f * hashUnit(k, 3, 403)), 405 + k);
    }
    for (int k = 0; k < 11; ++k)
        drip(p, (0.05f + 0.9f * hashUnit(k, 0, 407)) * S, S - 4.0f, S * (0.08f + 0.22f * hashUnit(k, 1, 407)),
             2.0f + 3.0f * hashUnit(k, 2, 407), 409 + k);
    // A wet sheen on the thick parts.
    p.each([&](float u, float v, Color& c) {
        if (c.a <= 0) return;
        const float n = wet.at(u, v);
        c = mix(c, kFreshBlood, smooth01(0.75f, 0.95f, n) * c.a * 0.4f);
    });
    return p.toTexture("blood_overlay", false);
}

// One jaw's row of tooth marks along an arc.
void jaw(Painter& p, Vector2 centre, float radius, float from, float to, int teeth, float size, uint32_t seed) {
    for (int k = 0; k < teeth; ++k) {
        const float a = from + (to - from) * (k + 0.5f) / teeth;
        const float s = size * (0.7f + 0.5f * hashUnit(k, 0, seed)) * (k == 1 || k == teeth - 2 ? 1.5f : 1.0f);
        const Vector2 at = centre + Vector2(std::cos(a), std::sin(a)) * radius;
        const Vector2 dir(std::cos(a), std::sin(a));
        p.line(at - dir * s * 0.6f, at + dir * s * 0.6f, s * 1.6f, scaled(kBlood, 0.9f), 3.0f);
        p.line(at - dir * s * 0.4f, at + dir * s * 0.4f, s * 0.9f, kDarkBlood, 1.5f);
        // Blood runs down from each puncture.
        p.line(at, at + Vector2(0, -s * (2.0f + 4.0f * hashUnit(k, 1, seed))), s * 0.35f, kDarkBlood, 1.0f);
    }
}

std::shared_ptr<Texture> biteOverlay() {
    const int S = 512;
    Painter p(S, S);
    const SampledField rim = fbmField(128, 128, 421, 4, 5);
    p.each([&](float u, float v, Color& c) {
        const float raw = edgeness(u, v);
        if (raw < 0.62f) return;
        const float n = rim.at(u, v);
        const float a = smooth01(0.8f, 1.1f, raw + 0.3f * (n - 0.5f));
        c = mix(kBlood, kDarkBlood, a);
        c.a = a * 0.75f;
    });
    const struct { float x, y, r, a0, a1; } bites[] = {
        {0.12f, 0.14f, 0.13f, 0.0f, 1.57f},  // lower left
        {0.9f, 0.62f, 0.12f, 1.9f, 4.2f},    // right edge
        {0.3f, 0.95f, 0.1f, 3.5f, 5.9f},     // top
    };
    int k = 0;
    for (const auto& b : bites) {
        const Vector2 c(b.x * S, b.y * S);
        jaw(p, c, b.r * S, b.a0, b.a1, 7, S * 0.014f, 423 + k);
        jaw(p, c, b.r * S * 0.62f, b.a0 + 0.15f, b.a1 - 0.15f, 6, S * 0.012f, 431 + k);
        ++k;
    }
    // Claw scratches across the upper right corner.
    for (int s = 0; s < 3; ++s) {
        const Vector2 a(S * (0.7f + s * 0.05f), S * 0.98f), b(S * (0.98f), S * (0.78f - s * 0.05f));
        p.line(a, b, 6.0f, kBlood, 2.0f);
        p.line(a, b, 2.5f, kDarkBlood, 1.0f);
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
        {"white", whitePixel},
    };
    if (auto it = makers.find(name); it != makers.end()) return it->second();
    if (name.size() == 10 && name.rfind("keyplate:", 0) == 0 && name[9] >= '0' && name[9] <= '8')
        return keyPlate(name[9] - '0');
    return nullptr;
}

}  // namespace hex::assets
