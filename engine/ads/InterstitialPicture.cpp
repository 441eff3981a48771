/*
 * Paints the advertisement and the corner icons on a Painter and turns each into a texture. The
 * picture is built back to front: sky, water and hills in one pass over the pixels, then stars,
 * moon, boat and button, each blended over what is already there, so the order of the steps
 * matters. Star positions come from a hash of the index instead of a random generator, so a given
 * size gives the same stars each time. The y axis points up, and the scene is laid out in
 * fractions of the width and height so that it scales.
 */
#include "engine/ads/InterstitialPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Painter.h"
#include "engine/assets/ProceduralNoise.h"

namespace hex {

namespace {

using assets::mix;
using assets::Painter;
using assets::rgb;
using assets::hashUnit;
using assets::smooth01;

// Coverage of a rounded box at pixel (x, y), with a pixel of soft edge.
float roundedBox(float x, float y, float x0, float y0, float x1, float y1, float r) {
    // Clamping moves the point to the nearest spot of the box shrunk by r; the distance to that
    // spot less r is negative inside the rounded outline and positive outside. A d of 0 gives half
    // coverage, and 0.5 or more gives none. The box must be at least 2r wide and high, or the
    // bounds passed to clamp would cross.
    const float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
    const float d = std::hypot(x - cx, y - cy) - r;
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

}  // namespace

std::shared_ptr<Texture> makeInterstitialPicture(int width, int height) {
    Painter p(width, height);
    const float W = float(width), H = float(height);
    const float horizon = 0.40f;
    const Vector2 moon(0.74f * W, 0.70f * H);
    const float moonR = 0.10f * H;
    const Color skyTop = rgb(30, 36, 92), skyMid = rgb(120, 80, 140), skyLow = rgb(250, 170, 120);
    const Color lakeTop = rgb(40, 60, 96), lakeLow = rgb(12, 22, 44);
    const Color hillFar = rgb(92, 66, 118), hillNear = rgb(46, 36, 78);

    p.each([&](float u, float v, Color& c) {
        const float x = u * W, y = v * H;
        if (v >= horizon) {
            const float t = (v - horizon) / (1 - horizon);
            // Both blends give skyMid at t = 0.35, so the two parts of the gradient meet without a
            // seam.
            c = t < 0.35f ? mix(skyLow, skyMid, t / 0.35f) : mix(skyMid, skyTop, (t - 0.35f) / 0.65f);
            // Moon glow.
            const float d = std::hypot(x - moon.x, y - moon.y);
            // The glow has its full 0.35 up to the moon's rim, then falls by a factor of e for
            // each further 0.12 of the height.
            c = mix(c, rgb(255, 236, 200), 0.35f * std::exp(-std::max(d - moonR, 0.0f) / (0.12f * H)));
        } else {
            const float t = v / horizon;
            c = mix(lakeLow, lakeTop, t);
            // The moon's path on the water: broken stripes that narrow toward the horizon.
            const float half = moonR * (0.6f + 1.4f * (1 - t));
            // t is 1 at the horizon and 0 at the bottom edge, so half runs from 0.6 to 2 moon
            // radii. The inner sine below shifts the stripes along x, which bends them into waves.
            const float across = std::abs(x - moon.x) / half;
            const float ripple = 0.5f + 0.5f * std::sin(y * 0.9f + std::sin(x * 0.05f) * 3.0f);
            const float path = std::clamp(1 - across, 0.0f, 1.0f) * smooth01(0.35f, 0.9f, ripple);
            c = mix(c, rgb(255, 228, 180), 0.55f * path * (0.4f + 0.6f * t));
        }
        c.a = 1;
        // Far hills on the horizon, then a nearer ridge on the left.
        const float far = horizon + 0.07f * (0.55f + 0.45f * std::sin(u * 9.0f + 1.3f)) * (0.6f + 0.4f * std::sin(u * 3.1f));
        // Both factors of the ridge's height stay positive, so it lies above the horizon
        // everywhere, by at most 0.07 of the height.
        if (v >= horizon && v < far) c = mix(c, hillFar, smooth01(far, far - 0.004f, v));
        const float nearRidge = horizon + 0.16f * std::max(0.0f, 1 - u * 1.9f) * (0.8f + 0.2f * std::sin(u * 17.0f));
        // The ridge's height reaches zero at u = 1 / 1.9, about 0.53. Right of that only the strip
        // of 0.01 under the horizon is left, which reads as a shoreline.
        if (v >= horizon - 0.01f && v < nearRidge) c = mix(c, hillNear, smooth01(nearRidge, nearRidge - 0.004f, v));
        // A darker band under the words on the left so they read.
        c = mix(c, rgb(10, 12, 30), 0.35f * smooth01(0.55f, 0.0f, u));
    });

    // Stars in the upper sky, fewer near the moon.
    for (uint32_t i = 0; i < 140; ++i) {
        // The second argument, 1, 2 or 3, gives each star separate values for x, y and radius from
        // the same index.
        const float sx = hashUnit(int32_t(i), 1, 41) * W;
        const float sy = (0.62f + 0.38f * hashUnit(int32_t(i), 2, 41)) * H;
        if (std::hypot(sx - moon.x, sy - moon.y) < moonR * 2.2f) continue;
        const float r = 0.6f + hashUnit(int32_t(i), 3, 41) * 1.1f;
        p.disc(sx, sy, r, rgb(255, 250, 230, 0.8f), 1.0f);
    }
    // The moon, with two faint seas.
    p.disc(moon.x, moon.y, moonR, rgb(255, 246, 222), 1.5f);
    p.disc(moon.x - 0.3f * moonR, moon.y + 0.2f * moonR, 0.28f * moonR, rgb(232, 220, 196, 0.6f), 6.0f);
    p.disc(moon.x + 0.35f * moonR, moon.y - 0.3f * moonR, 0.2f * moonR, rgb(232, 220, 196, 0.5f), 5.0f);

    // The boat: a dark hull, a mast, and the lantern at its bow with a warm halo and its reflection.
    const Vector2 boat(0.60f * W, 0.25f * H);
    // The boat is measured in this unit, about 7.6 pixels at a height of 540, so it keeps its
    // shape at other sizes.
    const float s = 0.014f * H;
    // Ten strokes fill the hull. They are 1.2 s thick and less than 0.2 s apart, so they overlap
    // without gaps while the half-width grows from 7 s to 9 s.
    for (int k = 0; k < 10; ++k) {
        const float f = float(k) / 9.0f;
        // Narrow at the keel, wide at the gunwale.
        p.line(Vector2(boat.x - 7 * s - f * 2 * s, boat.y + f * 1.6f * s), Vector2(boat.x + 7 * s + f * 2 * s, boat.y + f * 1.6f * s),
               1.2f * s, rgb(20, 16, 30), 1.0f);
    }
    p.line(Vector2(boat.x - 1 * s, boat.y + 1.5f * s), Vector2(boat.x - 1 * s, boat.y + 11 * s), 0.5f * s, rgb(24, 20, 36));
    const Vector2 lamp(boat.x + 6.5f * s, boat.y + 4.5f * s);
    p.line(Vector2(lamp.x, boat.y + 1.5f * s), Vector2(lamp.x, lamp.y), 0.35f * s, rgb(24, 20, 36));
    // The discs are faint and share one centre, so more of them overlap toward the lamp and the
    // halo brightens there.
    for (int k = 6; k >= 1; --k) p.disc(lamp.x, lamp.y, s * 1.2f * float(k), rgb(255, 170, 70, 0.09f), s * 1.5f);
    p.disc(lamp.x, lamp.y, 0.9f * s, rgb(255, 226, 150), 1.0f);
    // The strokes step down from the hull, and their alpha falls from 0.35 to 0.11.
    for (int k = 0; k < 5; ++k)
        p.line(Vector2(lamp.x - 1.5f * s, boat.y - (1 + 1.4f * k) * s), Vector2(lamp.x + 1.5f * s, boat.y - (1 + 1.4f * k) * s),
               0.4f * s, rgb(255, 200, 110, 0.35f - 0.06f * k), 1.5f);

    // The gold button the overlay labels.
    const float bx0 = InterstitialArt::kButtonX0 * W, bx1 = InterstitialArt::kButtonX1 * W;
    const float by0 = InterstitialArt::kButtonY0 * H, by1 = InterstitialArt::kButtonY1 * H;
    // A radius of half the height makes the ends full half circles.
    const float br = (by1 - by0) * 0.5f;
    // The extra 8 pixels make room for the shadow and the soft edge; the bounds test inside drops
    // whatever falls outside a small picture.
    for (int y = int(by0) - 8; y <= int(by1) + 8; ++y)
        for (int x = int(bx0) - 8; x <= int(bx1) + 8; ++x) {
            if (x < 0 || y < 0 || x >= width || y >= height) continue;
            const float fx = x + 0.5f, fy = y + 0.5f;
            // Sampling at (fx - 2, fy + 4) shifts the shadow 2 pixels right and 4 down. It is
            // blended before the gold, which then covers all but the part sticking out.
            const float shadow = roundedBox(fx - 2, fy + 4, bx0, by0, bx1, by1, br);
            p.blend(x, y, rgb(0, 0, 0), 0.35f * shadow);
            const float a = roundedBox(fx, fy, bx0, by0, bx1, by1, br);
            const float t = (fy - by0) / (by1 - by0);
            p.blend(x, y, mix(rgb(236, 150, 40), rgb(255, 214, 96), t), a);
        }
    return p.toTexture("interstitial_lantern_lake", false, true);
}

std::shared_ptr<Texture> makeInterstitialCloseIcon(int size, bool cross) {
    Painter p(size, size);
    const float c = size * 0.5f, r = size * 0.46f;
    p.disc(c, c, r, rgb(0, 0, 0, 0.62f), 1.5f);
    // The ring: a light disc with the dark one cut back in.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
            // Coverage is full at 0.93 r and fades to nothing 0.03 of the size to either side. For
            // size 96 the ring lies about 41 pixels from the centre and reaches 2.9 each way.
            const float ring = std::clamp(1 - std::abs(d - r * 0.93f) / (size * 0.03f), 0.0f, 1.0f);
            p.blend(x, y, rgb(255, 255, 255, 0.85f), ring);
        }
    // Without the cross the middle stays empty, which leaves room for the seconds the overlay
    // writes there.
    if (cross) {
        const float k = r * 0.42f, w = size * 0.085f;
        p.line(Vector2(c - k, c - k), Vector2(c + k, c + k), w, rgb(255, 255, 255), 1.2f);
        p.line(Vector2(c - k, c + k), Vector2(c + k, c - k), w, rgb(255, 255, 255), 1.2f);
    }
    return p.toTexture(cross ? "interstitial_close" : "interstitial_countdown", false, true);
}

}  // namespace hex
