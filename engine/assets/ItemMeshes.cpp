// The things the player picks up or searches: keys, the eight pieces of the safe key, syringes, the
// diary, loose book pages, the crowbar, and the three hiding places (a paint tin, a box turned over, a
// wall shelf that gives way). Small things are made a little larger than life and in a brighter
// metal than the house around them, so a flashlight picks them out of a dark room.
// Loose items lie on y = 0 with their length along x; the hiding places stand on y = 0 and face +z.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/MeshBuilder.h"
#include "engine/assets/MeshMaker.h"
#include "engine/assets/MeshPlacing.h"
#include "engine/assets/ProceduralNoise.h"

namespace hex::assets {
namespace {

constexpr float kPi = 3.14159265f;

using glm::mat4;


const Color kOldBrass(0.62f, 0.5f, 0.3f);
const Color kGold(0.9f, 0.74f, 0.42f);
const Color kLeather(0.36f, 0.19f, 0.12f);
const Color kPaper(0.86f, 0.8f, 0.66f);

// ---- a flat piece cut from an outline ----

void vertex(Mesh& m, Vector3 p, Vector3 n, Vector2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
}

// A triangle of the last vertices, ordered to face its normal (our axes are left-handed).
void triangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
    const Vector3 face = glm::cross(m.positions[c] - m.positions[a], m.positions[b] - m.positions[a]);
    if (glm::dot(face, face) < 1e-16f) return;
    if (glm::dot(face, m.normals[a]) >= 0) {
        m.indices.insert(m.indices.end(), {a, b, c});
    } else {
        m.indices.insert(m.indices.end(), {a, c, b});
    }
}

// A convex outline in x-z (in order round it) raised from y0 to y1, flat faced.
Mesh prism(const std::vector<Vector2>& outline, float y0, float y1) {
    Mesh m;
    const size_t n = outline.size();
    for (float y : {y0, y1}) {
        const uint32_t base = static_cast<uint32_t>(m.positions.size());
        const Vector3 normal(0, y == y1 ? 1.0f : -1.0f, 0);
        for (const Vector2& p : outline) vertex(m, {p.x, y, p.y}, normal, p);
        for (uint32_t i = 1; i + 1 < n; ++i) triangle(m, base, base + i, base + i + 1);
    }
    for (size_t i = 0; i < n; ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % n];
        const Vector2 d = b - a;
        if (glm::dot(d, d) < 1e-14f) continue;
        // Outward: away from the outline's middle.
        Vector2 mid(0);
        for (const Vector2& p : outline) mid += p / static_cast<float>(n);
        Vector2 out = glm::normalize(Vector2(d.y, -d.x));
        if (glm::dot(out, (a + b) * 0.5f - mid) < 0) out = -out;
        const Vector3 normal(out.x, 0, out.y);
        const uint32_t base = static_cast<uint32_t>(m.positions.size());
        vertex(m, {a.x, y0, a.y}, normal, {0, y0});
        vertex(m, {b.x, y0, b.y}, normal, {glm::length(d), y0});
        vertex(m, {b.x, y1, b.y}, normal, {glm::length(d), y1});
        vertex(m, {a.x, y1, a.y}, normal, {0, y1});
        triangle(m, base, base + 1, base + 2);
        triangle(m, base, base + 2, base + 3);
    }
    return m;
}

// A ring lying flat (a torus about the y axis) of centre radius R and tube radius r.
Mesh flatRing(float R, float r, int sides = 20, int tube = 8) {
    std::vector<ProfilePoint> p;
    for (int i = 0; i <= tube; ++i) {
        const float a = 2 * kPi * i / tube;
        p.push_back({R + r * std::cos(a), r * std::sin(a), Vector2(std::cos(a), std::sin(a))});
    }
    return makeLathe(p, sides);
}

// A rod lying along x from x0 to x1 at height y and depth z.
void rodX(MeshBuilder& b, float x0, float x1, float y, float z, float r, const Color& c, int sides = 10) {
    b.rod({x0, y, z}, {x1, y, z}, r, c, sides);
}

// ---- a door key ----

// An old bit key, 13 cm: a ring bow, a collar, a round shank and a bit with two wards cut in it.
std::shared_ptr<Mesh> doorKey() {
    MeshBuilder b;
    const float r = 0.0042f, y = r;
    b.add(flatRing(0.019f, 0.0048f, 22, 8), at({-0.043f, 0.0048f, 0}), kOldBrass);
    for (float x : {-0.0215f, -0.0175f}) b.add(flatRing(0.0032f, 0.0022f, 10, 6), turned(at({x, y, 0}), 90, {0, 0, 1}), shade(kOldBrass, 1.1f));
    rodX(b, -0.025f, 0.066f, y, 0, r, kOldBrass);
    // The bit, standing out sideways from the shank's end, with two notches.
    const float t0 = y - 0.0028f, t1 = y + 0.0028f;
    b.bevelBox({0.045f, t0, 0.0f}, {0.049f, t1, 0.021f}, 0.0008f, kOldBrass);
    b.bevelBox({0.052f, t0, 0.0f}, {0.057f, t1, 0.016f}, 0.0008f, kOldBrass);
    b.bevelBox({0.060f, t0, 0.0f}, {0.066f, t1, 0.021f}, 0.0008f, kOldBrass);
    b.bevelBox({0.045f, t0, 0.012f}, {0.066f, t1, 0.016f}, 0.0008f, shade(kOldBrass, 0.95f));
    return b.takeShared("door_key");
}

// ---- the safe key, in eight pieces ----

// The key drawn on the key-piece plate, in the plate's texels (2.6 mm each: a heavy key, half a metre long): a ring bow round
// (58, 64), a shaft from x 88 to 212, three teeth hanging from it. The plate cuts it into eight
// equal bands along x from x 25; each piece here is one band, so the pieces found are the gold
// bands of the plate.
constexpr float kKeyTexel = 0.0026f, kKeyLeft = 25, kKeyBand = 190.0f / 8, kKeyThick = 0.018f;

struct Rect2 {
    float x0, y0, x1, y1;
};
const Rect2 kShaft{88, 57, 212, 71};
const Rect2 kTeeth[] = {{178, 33, 190, 59}, {198, 25, 210, 59}, {160, 39, 168, 59}};

std::shared_ptr<Mesh> keyPiece(int piece, const std::string& name) {
    const float lo = kKeyLeft + kKeyBand * static_cast<float>(piece - 1), hi = lo + kKeyBand;
    const float mid = (lo + hi) * 0.5f;
    auto toMetres = [&](float x, float y) { return Vector2((x - mid) * kKeyTexel, (y - 64) * kKeyTexel); };
    MeshBuilder b;
    const Color gold = shade(kGold, 0.94f + 0.12f * hashUnit(piece, 1, 77));
    // The bow in 5 degree steps; a step belongs to the band its middle falls in, so the broken ends
    // are ragged as a snapped casting would be.
    const int steps = 72;
    for (int s = 0; s < steps; ++s) {
        const float a0 = 2 * kPi * s / steps, a1 = 2 * kPi * (s + 1) / steps, am = (a0 + a1) * 0.5f;
        const float cx = 58 + 24 * std::cos(am);
        if (cx < lo || cx >= hi) continue;
        std::vector<Vector2> quad;
        for (auto [a, rr] : {std::pair{a0, 15.0f}, std::pair{a1, 15.0f}, std::pair{a1, 33.0f}, std::pair{a0, 33.0f}})
            quad.push_back(toMetres(58 + rr * std::cos(a), 64 + rr * std::sin(a)));
        b.add(prism(quad, 0, kKeyThick), mat4(1), gold);
    }
    auto band = [&](const Rect2& r, float y0, float y1, const Color& c) {
        const float x0 = std::max(r.x0, lo), x1 = std::min(r.x1, hi);
        if (x1 - x0 < 0.5f) return;
        const Vector2 p0 = toMetres(x0, r.y0), p1 = toMetres(x1, r.y1);
        b.bevelBox({p0.x, y0, p0.y}, {p1.x, y1, p1.y}, 0.0012f, c);
    };
    band(kShaft, 0.0008f, kKeyThick - 0.0008f, gold);
    // A raised collar where the shaft leaves the bow.
    band({88, 55, 98, 73}, 0, kKeyThick, shade(gold, 1.08f));
    for (const Rect2& t : kTeeth) band(t, 0.0015f, kKeyThick - 0.0015f, shade(gold, 0.92f));
    return b.takeShared(name);
}

// ---- a syringe ----

// 17 cm: a barrel of green serum with graduation rings, clear ends, the plunger drawn out behind a
// finger flange, the hub and needle in front.
std::shared_ptr<Mesh> syringe() {
    MeshBuilder b;
    const float r = 0.0095f, y = 0.0105f;
    const Color glass(0.72f, 0.76f, 0.74f), serum(0.38f, 0.78f, 0.32f), dark(0.12f, 0.13f, 0.12f);
    rodX(b, -0.045f, -0.036f, y, 0, r, glass, 16);
    rodX(b, -0.036f, 0.036f, y, 0, r * 0.985f, serum, 16);
    rodX(b, 0.036f, 0.045f, y, 0, r, glass, 16);
    for (int i = 0; i < 6; ++i) {
        const float x = -0.03f + 0.012f * static_cast<float>(i);
        rodX(b, x, x + 0.0012f, y, 0, r * 1.02f, dark, 16);
    }
    // The flange the fingers hook round: a flat oval across the back of the barrel.
    b.add(makeSphere(16), glm::scale(at({-0.047f, y, 0}), Vector3(0.005f, 0.006f, 0.05f)), glass);
    // Plunger: the rubber stopper inside, the rod out behind, the thumb disc.
    rodX(b, -0.05f, -0.044f, y, 0, r * 0.9f, dark, 12);
    b.bevelBox({-0.085f, y - 0.0022f, -0.0045f}, {-0.05f, y + 0.0022f, 0.0045f}, 0.0006f, glass);
    rodX(b, -0.089f, -0.085f, y, 0, r * 1.05f, glass, 16);
    // Hub and needle.
    b.add(makeLathe({{0, 0}, {0.005f, 0}, {0.0035f, 0.009f}, {0.0014f, 0.012f}, {0, 0.012f}}, 12),
          turned(at({0.045f, y, 0}), -90, {0, 0, 1}), glass);
    rodX(b, 0.057f, 0.083f, y, 0, 0.00075f, Color(0.7f, 0.71f, 0.72f), 6);
    return b.takeShared("syringe");
}

// ---- the diary ----

// A fat notebook bound in leather gone dark and shiny with handling, 15 x 21 cm: a rounded spine on
// the left, the covers standing proud of a page block gone yellow, a strap round it closed with a
// brass clasp, and the corners rubbed through to the board.
std::shared_ptr<Mesh> diary() {
    MeshBuilder b;
    const float w = 0.15f, d = 0.21f, h = 0.04f, c = 0.0045f;
    const float x0 = -w / 2, x1 = w / 2, z0 = -d / 2, z1 = d / 2;
    b.bevelBox({x0, 0, z0}, {x1, c, z1}, 0.0015f, shade(kLeather, 0.9f));
    b.bevelBox({x0, h - c, z0}, {x1, h, z1}, 0.0015f, kLeather);
    b.rod({x0 + 0.004f, h / 2, z0}, {x0 + 0.004f, h / 2, z1}, h / 2, shade(kLeather, 0.82f), 14);
    // The pages, set in from the covers' edges, with a few sheets standing out of line.
    b.bevelBox({x0 + 0.006f, c, z0 + 0.004f}, {x1 - 0.004f, h - c, z1 - 0.004f}, 0.001f, kPaper);
    for (int i = 0; i < 4; ++i) {
        const float yy = c + 0.006f + 0.006f * static_cast<float>(i);
        b.box({x1 - 0.0035f, yy, z0 + 0.01f + 0.03f * i}, {x1 - 0.0025f, yy + 0.001f, z1 - 0.02f - 0.02f * i}, shade(kPaper, 0.88f));
    }
    // Rubbed corners, pale where the board shows.
    const Color board(0.55f, 0.42f, 0.3f);
    for (float zc : {z0, z1 - 0.016f})
        for (float yc : {0.0f, h - c}) b.box({x1 - 0.016f, yc - 0.0003f, zc}, {x1 + 0.0003f, yc + c + 0.0003f, zc + 0.016f}, board);
    // The strap across the front cover and round the fore edge, its clasp on the edge.
    const Color strap = shade(kLeather, 0.7f), brass = kOldBrass;
    b.box({x0 + 0.03f, h - 0.0003f, -0.012f}, {x1 + 0.001f, h + 0.0015f, 0.012f}, strap);
    b.box({x1 - 0.0005f, -0.0005f, -0.012f}, {x1 + 0.003f, h + 0.0015f, 0.012f}, strap);
    b.bevelBox({x1 - 0.002f, h * 0.35f, -0.015f}, {x1 + 0.006f, h * 0.8f, 0.015f}, 0.0015f, brass);
    b.add(makeSphere(10), glm::scale(at({x1 + 0.006f, h * 0.575f, 0}), Vector3(0.004f, 0.008f, 0.008f)), shade(brass, 1.15f));
    // A square of tooling on the front, gone dark.
    b.box({-0.045f, h, -0.06f}, {0.045f, h + 0.0006f, -0.057f}, shade(kLeather, 0.6f));
    b.box({-0.045f, h, 0.057f}, {0.045f, h + 0.0006f, 0.06f}, shade(kLeather, 0.6f));
    b.box({-0.045f, h, -0.06f}, {-0.042f, h + 0.0006f, 0.06f}, shade(kLeather, 0.6f));
    b.box({0.042f, h, -0.06f}, {0.045f, h + 0.0006f, 0.06f}, shade(kLeather, 0.6f));
    return b.takeShared("diary");
}

// ---- a loose page ----

// A sheet torn from the diary, 15 x 21 cm, its corners curling up off the floor. The top face's uvs
// run 0..1 over the sheet for the "book_page" texture; edges and underside are plain paper.
std::shared_ptr<Mesh> bookPage() {
    Mesh m;
    const int nx = 6, nz = 8;
    const float w = 0.15f, d = 0.21f, t = 0.0012f;
    auto lift = [&](float u, float v) {
        const float cu = std::max(0.0f, std::abs(u - 0.5f) * 2 - 0.4f), cv = std::max(0.0f, std::abs(v - 0.5f) * 2 - 0.5f);
        return 0.02f * cu * cu + 0.012f * cv * cv + 0.018f * cu * cv * (u > 0.5f ? 1.0f : 0.4f);
    };
    auto point = [&](int i, int k, float y) {
        const float u = static_cast<float>(i) / nx, v = static_cast<float>(k) / nz;
        return Vector3((u - 0.5f) * w, y + lift(u, v), (v - 0.5f) * d);
    };
    auto normalAt = [&](int i, int k) {
        const float e = 0.001f;
        const float u = static_cast<float>(i) / nx, v = static_cast<float>(k) / nz;
        const float du = (lift(u + e, v) - lift(u - e, v)) / (2 * e * w), dv = (lift(u, v + e) - lift(u, v - e)) / (2 * e * d);
        return glm::normalize(Vector3(-du, 1, -dv));
    };
    for (int side = 0; side < 2; ++side) {
        const uint32_t base = static_cast<uint32_t>(m.positions.size());
        for (int k = 0; k <= nz; ++k)
            for (int i = 0; i <= nx; ++i) {
                const Vector3 n = normalAt(i, k);
                vertex(m, point(i, k, side ? t : 0), side ? n : -n,
                       side ? Vector2(static_cast<float>(i) / nx, static_cast<float>(k) / nz) : Vector2(0.02f, 0.02f));
            }
        for (int k = 0; k < nz; ++k)
            for (int i = 0; i < nx; ++i) {
                const uint32_t a = base + k * (nx + 1) + i, b2 = a + 1, c = a + nx + 1, e = c + 1;
                triangle(m, a, b2, e);
                triangle(m, a, e, c);
            }
    }
    // The edges, all round, as thin strips.
    auto edge = [&](int i0, int k0, int i1, int k1, Vector3 out) {
        const uint32_t base = static_cast<uint32_t>(m.positions.size());
        vertex(m, point(i0, k0, 0), out, {0.02f, 0.02f});
        vertex(m, point(i1, k1, 0), out, {0.02f, 0.02f});
        vertex(m, point(i1, k1, t), out, {0.02f, 0.02f});
        vertex(m, point(i0, k0, t), out, {0.02f, 0.02f});
        triangle(m, base, base + 1, base + 2);
        triangle(m, base, base + 2, base + 3);
    };
    for (int i = 0; i < nx; ++i) {
        edge(i, 0, i + 1, 0, {0, 0, -1});
        edge(i, nz, i + 1, nz, {0, 0, 1});
    }
    for (int k = 0; k < nz; ++k) {
        edge(0, k, 0, k + 1, {-1, 0, 0});
        edge(nx, k, nx, k + 1, {1, 0, 0});
    }
    m.colors.assign(m.positions.size(), Color(1, 1, 1));
    m.name = "book_page";
    return std::make_shared<Mesh>(std::move(m));
}

// ---- the crowbar ----

// 60 cm of hexagonal bar in flaking red paint, a flattened chisel at one end and the claw bent back
// at the other, lying on the floor along x.
std::shared_ptr<Mesh> crowbar() {
    MeshBuilder b;
    const float r = 0.011f;
    const Color paint(0.5f, 0.12f, 0.08f), steel(0.42f, 0.42f, 0.43f);
    rodX(b, -0.24f, 0.22f, r, 0, r, paint, 6);
    // The straight end flattened to a chisel, bare steel.
    b.add(prism({{0.22f, -r}, {0.27f, -r * 1.2f}, {0.275f, r * 1.2f}, {0.22f, r}}, r * 0.55f, r * 1.45f), mat4(1), steel);
    // The claw: the bar bends up through a curve and ends in a split, flattened tip.
    Vector3 p(-0.24f, r, 0);
    const int bends = 6;
    for (int i = 1; i <= bends; ++i) {
        const float a = (kPi * 0.75f) * static_cast<float>(i) / bends;
        const Vector3 q(-0.24f - 0.05f * std::sin(a), r + 0.05f * (1 - std::cos(a)), 0);
        b.rod(p, q, r, i < bends - 1 ? paint : steel, 6);
        b.add(makeSphere(8), glm::scale(at(q), Vector3(r * 2)), i < bends - 1 ? paint : steel);
        p = q;
    }
    const Vector3 tip = p + Vector3(0.03f, 0.02f, 0);
    for (float side : {-1.0f, 1.0f}) b.rod(p + Vector3(0, 0, side * r * 0.5f), tip + Vector3(0, 0, side * r * 0.9f), r * 0.45f, steel, 6);
    return b.takeShared("crowbar");
}

// ---- the hiding places ----

// A paint tin (burk), 11 cm across and 13 high: rolled rims, a paper label gone brown, paint run down
// it, the wire bail standing up. It stands on y = 0.
std::shared_ptr<Mesh> metalCan() {
    MeshBuilder b;
    const float R = 0.055f, H = 0.13f;
    const Color tin(0.5f, 0.5f, 0.48f), label(0.55f, 0.38f, 0.22f), drip(0.3f, 0.34f, 0.3f);
    b.add(makeLathe({{0, 0}, {R - 0.002f, 0}, {R, 0.004f}, {R, 0.032f}}, 24), mat4(1), shade(tin, 0.8f));
    b.add(makeLathe({{R, 0.032f}, {R + 0.0005f, 0.032f}, {R + 0.0005f, 0.1f}, {R, 0.1f}}, 24), mat4(1), label);
    b.add(makeLathe({{R, 0.1f}, {R, H - 0.006f}, {R + 0.003f, H - 0.003f}, {R + 0.002f, H}, {R - 0.006f, H}}, 24),
          mat4(1), tin);
    // The lid pressed into the rim, dull with old paint.
    b.add(makeLathe({{R - 0.006f, H}, {R - 0.008f, H - 0.004f}, {0, H - 0.004f}}, 24), mat4(1), Color(0.3f, 0.31f, 0.29f));
    for (float y : {0.045f, 0.085f}) b.add(flatRing(R + 0.0008f, 0.0012f, 24, 4), at({0, y, 0}), shade(tin, 0.7f));
    // Paint run down the side over the label.
    for (int i = 0; i < 3; ++i) {
        const float a = 0.5f + 0.35f * static_cast<float>(i);
        const float len = 0.02f + 0.015f * hashUnit(i, 3, 31);
        b.bevelBox(turned(at({R * std::cos(a), H - 0.008f - len / 2, R * std::sin(a)}), -a * 180 / kPi, {0, 1, 0}),
                   {0.004f, len, 0.010f}, 0.0015f, drip);
    }
    // The wire bail, standing up over the lid from two lugs on the rim.
    const Vector3 e0(-R - 0.003f, H - 0.014f, 0), e1(R + 0.003f, H - 0.014f, 0);
    Vector3 prev = e0;
    for (int i = 1; i <= 10; ++i) {
        const float s = static_cast<float>(i) / 10;
        const Vector3 q(-R - 0.003f + (2 * R + 0.006f) * s, H - 0.014f + 0.07f * std::sin(s * kPi), 0);
        b.rod(prev, q, 0.0012f, shade(tin, 0.6f), 5);
        prev = q;
    }
    for (const Vector3& e : {e0, e1}) b.bevelBox({e.x - 0.003f, e.y - 0.006f, -0.006f}, {e.x + 0.003f, e.y + 0.006f, 0.006f}, 0.001f, shade(tin, 0.7f));
    return b.takeShared("metal_can");
}

// A small crate of rough boards turned upside down over whatever it hides, 34 x 22 x 26 cm: an open
// bottom, the boards with gaps between them, battens at the ends. It stands on y = 0.
std::shared_ptr<Mesh> boxOverKey() {
    MeshBuilder b;
    const float w = 0.34f, h = 0.22f, d = 0.26f, t = 0.012f;
    const Color wood(0.62f, 0.5f, 0.36f);
    auto tone = [&](int i) { return shade(wood, 0.82f + 0.3f * hashUnit(i, 9, 41)); };
    // The upturned bottom on top: three boards.
    for (int i = 0; i < 3; ++i) {
        const float z0 = -d / 2 + d * static_cast<float>(i) / 3 + 0.003f, z1 = -d / 2 + d * static_cast<float>(i + 1) / 3 - 0.003f;
        b.bevelBox({-w / 2, h - t, z0}, {w / 2, h, z1}, 0.002f, tone(i));
    }
    // Sides: two boards each with a gap, and the ends.
    for (float side : {-1.0f, 1.0f}) {
        const float z0 = side < 0 ? -d / 2 : d / 2 - t, z1 = z0 + t;
        b.bevelBox({-w / 2, 0, z0}, {w / 2, h * 0.45f, z1}, 0.002f, tone(4 + static_cast<int>(side)));
        b.bevelBox({-w / 2, h * 0.52f, z0}, {w / 2, h - t, z1}, 0.002f, tone(7 + static_cast<int>(side)));
        const float x0 = side < 0 ? -w / 2 : w / 2 - t, x1 = x0 + t;
        b.bevelBox({x0, 0, -d / 2 + t}, {x1, h - t, d / 2 - t}, 0.002f, tone(10 + static_cast<int>(side)));
        // A batten across each end, a nail head at each end of it.
        const float bx0 = side < 0 ? -w / 2 - 0.01f : w / 2, bx1 = bx0 + 0.01f;
        b.bevelBox({bx0, 0.03f, -d / 2 + 0.02f}, {bx1, 0.07f, d / 2 - 0.02f}, 0.002f, shade(wood, 0.7f));
        for (float zz : {-d / 2 + 0.04f, d / 2 - 0.04f})
            b.add(makeSphere(6), glm::scale(at({side < 0 ? bx0 : bx1, 0.05f, zz}), Vector3(0.006f)), Color(0.25f, 0.24f, 0.22f));
    }
    return b.takeShared("box_over_key");
}

// The wall shelf that gives way: its board, 80 x 22 cm, hinged (for the clip) at its left end. Its
// back edge is on z = 0, its top at y = 0.
std::shared_ptr<Mesh> wallShelfBoard() {
    MeshBuilder b;
    const float w = 0.8f, d = 0.22f, t = 0.025f;
    const Color wood(0.58f, 0.45f, 0.32f);
    b.bevelBox({0, -t, 0}, {w, 0, d}, 0.004f, wood);
    b.bevelBox({0, -t - 0.02f, d - 0.02f}, {w, -t, d}, 0.003f, shade(wood, 0.85f));  // the lip under the front
    return b.takeShared("wall_shelf");
}

// What was left on the shelf, standing on y = 0 in the board's frame: two jars of something gone dark,
// a tin and a book lying flat.
std::shared_ptr<Mesh> wallShelfThings() {
    MeshBuilder b;
    const Color glass(0.42f, 0.48f, 0.4f), lid(0.5f, 0.4f, 0.22f), jam(0.22f, 0.1f, 0.08f);
    for (float x : {0.12f, 0.24f}) {
        b.add(makeLathe({{0, 0}, {0.04f, 0}, {0.043f, 0.02f}, {0.043f, 0.11f}, {0.03f, 0.125f}, {0, 0.125f}}, 14),
              at({x, 0, 0.11f}), x < 0.2f ? glass : jam);
        b.add(makeLathe({{0, 0.12f}, {0.033f, 0.12f}, {0.033f, 0.14f}, {0, 0.14f}}, 14), at({x, 0, 0.11f}), lid);
    }
    b.add(makeLathe({{0, 0}, {0.035f, 0}, {0.035f, 0.08f}, {0, 0.08f}}, 14), at({0.42f, 0, 0.1f}), Color(0.45f, 0.43f, 0.4f));
    b.bevelBox({0.53f, 0, 0.04f}, {0.7f, 0.035f, 0.2f}, 0.003f, Color(0.3f, 0.2f, 0.16f));
    b.box({0.535f, 0.003f, 0.043f}, {0.695f, 0.032f, 0.197f}, kPaper);
    b.bevelBox({0.53f, 0.032f, 0.04f}, {0.7f, 0.036f, 0.2f}, 0.001f, Color(0.3f, 0.2f, 0.16f));
    return b.takeShared("wall_shelf_things");
}

// The shelf's two iron brackets, fixed to the wall (z = 0), at x 0.08 and 0.72 under a board whose
// top is at y = 0. The right one is the one that gives way: its screws are half out.
std::shared_ptr<Mesh> wallShelfBrackets() {
    MeshBuilder b;
    const Color iron(0.28f, 0.27f, 0.26f);
    for (float x : {0.08f, 0.72f}) {
        b.bevelBox({x - 0.008f, -0.2f, 0}, {x + 0.008f, -0.025f, 0.012f}, 0.002f, iron);
        b.bevelBox({x - 0.008f, -0.037f, 0}, {x + 0.008f, -0.025f, 0.18f}, 0.002f, iron);
        for (int i = 0; i < 5; ++i) {
            const float s = (static_cast<float>(i) + 0.5f) / 5;
            b.bevelBox(turned(at({x, -0.2f + 0.16f * s, 0.16f * (1 - s) * 0.9f}), 45, {1, 0, 0}), {0.012f, 0.012f, 0.04f}, 0.002f, iron);
        }
        for (float y : {-0.17f, -0.08f})
            b.rod({x, y, 0}, {x, y, x > 0.5f ? 0.022f : 0.016f}, 0.004f, Color(0.36f, 0.33f, 0.3f), 6);
    }
    return b.takeShared("wall_shelf_brackets");
}

}  // namespace

std::shared_ptr<Mesh> makeItemMesh(const std::string& name) {
    static const std::map<std::string, std::function<std::shared_ptr<Mesh>()>> makers = {
        {"door_key", doorKey},          {"syringe", syringe},         {"diary", diary},
        {"book_page", bookPage},        {"crowbar", crowbar},         {"metal_can", metalCan},
        {"box_over_key", boxOverKey},   {"wall_shelf", wallShelfBoard}, {"wall_shelf_things", wallShelfThings},
        {"wall_shelf_brackets", wallShelfBrackets},
    };
    if (auto it = makers.find(name); it != makers.end()) return it->second();
    if (name.size() == 11 && name.rfind("key_piece:", 0) == 0 && name[10] >= '1' && name[10] <= '8')
        return keyPiece(name[10] - '0', name);
    return nullptr;
}

}  // namespace hex::assets
