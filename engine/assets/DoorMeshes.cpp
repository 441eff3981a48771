// The house's doors, each a mesh in its hinge's frame: the hinge on the y axis, the leaf's middle
// plane on z = 0, its foot on y = 0; side +1 hangs the leaf along +x, -1 along -x. The prefabs of
// tools/doors.py tint each one with its room's paint over "enamel", "aged_wood" or "metal".
//   "room_door:WxHxSxP"   a panelled room door, P panels (4, or 6 for the front door with its letterbox)
//   "prison_door:WxHxS"   a gate of iron bars with its lock box (the cells, the garden gate)
//   "cellar_door:WxHxS"   a ledged and braced door of planks on strap hinges
//   "broken_door:WxHxSxK" what stays on the hinges of a battered door of kind K (0 painted room door,
//                         1 cellar planks, 2 wardrobe door): the hinge side, split off along a ragged line
//   "door_wreck:WxSxK"    the rest of it on the floor round the doorway, in the same frame, foot on y = 0
#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/MeshBuilder.h"
#include "engine/assets/MeshMaker.h"
#include "engine/assets/ProceduralNoise.h"

namespace hex::assets {
namespace {

constexpr float kPi = 3.14159265f;

const Color kPaint(0.92f, 0.9f, 0.84f);
const Color kDoorBrass(0.72f, 0.58f, 0.36f);
const Color kDoorIron(0.34f, 0.32f, 0.3f);
const Color kPlank(0.78f, 0.7f, 0.6f);

Color tone(const Color& c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }

// A bevelled board whose texture starts somewhere of its own, so boards of one size do not wear the
// same chips and knots.
void board(MeshBuilder& b, Vector3 lo, Vector3 hi, float bevel, const Color& c, int part, uint32_t seed) {
    Mesh m = makeBevelBox(lo, hi, bevel);  // bevel 0: a plain box, for members too narrow to show one
    const Vector2 shift(hashUnit(part, 7, seed), hashUnit(part, 9, seed));
    for (Vector2& uv : m.uvs) uv += shift;
    b.add(m, glm::mat4(1), c);
}

// A lever handle on a round rose and a keyhole plate below it, on the face at z = `face` (out along
// +z when `out` is 1, -z when -1), the lever pointing toward the hinge.
void leverHandle(MeshBuilder& b, float x, float y, float face, float out, float towardHinge) {
    const glm::mat4 facing = glm::rotate(glm::translate(glm::mat4(1), {x, y, face}), out * kPi / 2, {1, 0, 0});
    b.add(makeLathe({{0, 0}, {0.028f, 0}, {0.012f, 0.014f}, {0.01f, 0.05f}, {0, 0.05f}}, 8), facing, kDoorBrass);
    const Vector3 grip(x, y, face + out * 0.048f);
    b.rod(grip, grip + Vector3(towardHinge * 0.11f, -0.006f, 0), 0.008f, kDoorBrass, 5);
    b.box({x - 0.018f, y - 0.13f, std::min(face, face + out * 0.004f)},
          {x + 0.018f, y - 0.06f, std::max(face, face + out * 0.004f)}, kDoorBrass);
    b.box({x - 0.004f, y - 0.112f, face + out * 0.004f - 0.0005f}, {x + 0.004f, y - 0.088f, face + out * 0.0045f + 0.0005f},
          Color(0.05f, 0.04f, 0.03f));
}

// Butt hinges on the hinge edge: knuckles up the axis, a leaf of brass on each side of the joint.
void buttHinges(MeshBuilder& b, float h, float side, float zFace, const Color& c, int count) {
    for (int i = 0; i < count; ++i) {
        const float y = count == 2 ? (i == 0 ? 0.22f : h - 0.22f) : 0.22f + (h - 0.44f) * float(i) / float(count - 1);
        b.rod({-side * 0.002f, y - 0.05f, zFace}, {-side * 0.002f, y + 0.05f, zFace}, 0.009f, c, 6);
        b.box({std::min(0.0f, side * 0.035f), y - 0.045f, zFace - 0.002f}, {std::max(0.0f, side * 0.035f), y + 0.045f, zFace},
              tone(c, 0.8f));
    }
}

// Dirt of years: darker at the foot where feet kicked it and round the handle where hands pushed it.
void wear(Mesh& m, Vector3 handle, uint32_t seed) {
    for (size_t i = 0; i < m.positions.size(); ++i) {
        const Vector3& p = m.positions[i];
        float k = 0.72f + 0.28f * smooth01(0.0f, 0.35f, p.y);
        const float d = glm::length(Vector2(p.x - handle.x, p.y - handle.y));
        k *= 0.8f + 0.2f * smooth01(0.05f, 0.3f, d);
        k *= 0.93f + 0.07f * hashUnit(int(p.x * 37), int(p.y * 23), seed);
        m.colors[i] = tone(m.colors[i], k);
    }
}

std::shared_ptr<Mesh> roomDoor(const std::string& name, float w, float h, float side, int panels) {
    MeshBuilder b;
    const float t = 0.04f, stile = 0.11f, top = 0.11f, bottom = 0.22f, lockRail = 0.18f, muntin = 0.09f;
    const float x0 = side > 0 ? 0 : -w, x1 = x0 + w;
    const float z0 = -t / 2, z1 = t / 2;
    auto frame = [&](float ax, float ay, float bx, float by, int part) {
        board(b, {ax, ay, z0}, {bx, by, z1}, 0, tone(kPaint, 0.97f + 0.06f * hashUnit(part, 3, 811)), part, 811);
    };
    frame(x0, 0, x0 + stile, h, 0);
    frame(x1 - stile, 0, x1, h, 1);
    frame(x0 + stile, h - top, x1 - stile, h, 2);
    frame(x0 + stile, 0, x1 - stile, bottom, 3);
    // Rails between the rows of panels: the lock rail at hand height, and a frieze rail on a six-panel door.
    std::vector<float> rows = {bottom, 0.95f, 0.95f + lockRail, h - top};
    if (panels == 6) rows = {bottom, 0.75f, 0.75f + lockRail * 0.7f, 1.45f, 1.45f + lockRail * 0.6f, h - top};
    for (size_t k = 1; k + 1 < rows.size(); k += 2) frame(x0 + stile, rows[k], x1 - stile, rows[k + 1], int(4 + k));
    const float mid = (x0 + x1) / 2;
    for (size_t k = 0; k + 1 < rows.size(); k += 2) {
        frame(mid - muntin / 2, rows[k], mid + muntin / 2, rows[k + 1], int(10 + k));
        // Raised fields, sunk between the frame's faces on both sides.
        for (float a : {x0 + stile, mid + muntin / 2}) {
            const float bx = a == x0 + stile ? mid - muntin / 2 : x1 - stile;
            board(b, {a + 0.004f, rows[k] + 0.004f, -0.011f}, {bx - 0.004f, rows[k + 1] - 0.004f, 0.011f}, 0.014f,
                  tone(kPaint, 0.93f + 0.05f * hashUnit(int(k), int(a * 10), 812)), int(20 + k * 2 + (a > mid)), 812);
        }
    }
    const float lx = side * (w - 0.065f), ly = panels == 6 ? 1.0f : 1.04f;
    leverHandle(b, lx, ly, z1, 1, -side);
    leverHandle(b, lx, ly, z0, -1, -side);
    if (panels == 6) {  // a letterbox in the lock rail, its flap of brass
        b.bevelBox({mid - 0.14f, 0.79f, z1}, {mid + 0.14f, 0.84f, z1 + 0.006f}, 0.002f, kDoorBrass);
        b.box({mid - 0.12f, 0.805f, z1 + 0.006f}, {mid + 0.12f, 0.825f, z1 + 0.0065f}, Color(0.06f, 0.05f, 0.04f));
    }
    buttHinges(b, h, side, z1, kDoorBrass, 3);
    Mesh m = b.take(name);
    wear(m, {lx, ly, 0}, 813);
    return std::make_shared<Mesh>(std::move(m));
}

std::shared_ptr<Mesh> prisonDoor(const std::string& name, float w, float h, float side) {
    MeshBuilder b;
    const float x0 = side > 0 ? 0 : -w, x1 = x0 + w, bar = 0.05f, depth = 0.014f;
    const Color iron = kDoorIron;
    // The frame of flat bar, and bands across it.
    b.bevelBox({x0, 0.02f, -depth}, {x0 + bar, h, depth}, 0.003f, iron);
    b.bevelBox({x1 - bar, 0.02f, -depth}, {x1, h, depth}, 0.003f, iron);
    for (float y : {0.02f, 0.42f, h * 0.62f, h - bar})
        b.bevelBox({x0 + bar, y, -depth}, {x1 - bar, y + bar, depth}, 0.003f, tone(iron, 0.9f + 0.1f * hashUnit(int(y * 10), 1, 821)));
    // Round bars, a hand's width apart: too close to reach through.
    const int bars = std::max(3, int((w - 2 * bar) / 0.11f));
    for (int i = 1; i < bars; ++i) {
        const float x = x0 + bar + (w - 2 * bar) * float(i) / float(bars);
        b.rod({x, 0.04f, 0}, {x, h - bar + 0.01f, 0}, 0.011f, tone(iron, 0.85f + 0.2f * hashUnit(i, 2, 822)), 6);
    }
    // The lock box on the latch side, with its keyhole and a ring to pull.
    const float lx = side > 0 ? x1 - bar - 0.09f : x0 + bar + 0.09f, ly = 1.05f;
    b.bevelBox({lx - 0.08f, ly - 0.1f, -0.04f}, {lx + 0.08f, ly + 0.1f, 0.04f}, 0.008f, tone(iron, 0.8f));
    b.box({lx - 0.006f, ly - 0.03f, 0.04f}, {lx + 0.006f, ly + 0.01f, 0.0405f}, Color(0.03f, 0.03f, 0.03f));
    b.box({lx - 0.006f, ly - 0.03f, -0.0405f}, {lx + 0.006f, ly + 0.01f, -0.04f}, Color(0.03f, 0.03f, 0.03f));
    for (int k = 0; k < 8; ++k) {
        const float a0 = float(k) / 8 * 2 * kPi, a1 = float(k + 1) / 8 * 2 * kPi;
        const Vector3 c(lx, ly - 0.06f, 0.055f);
        b.rod(c + Vector3(std::cos(a0) * 0.04f, std::sin(a0) * 0.04f - 0.04f, 0),
              c + Vector3(std::cos(a1) * 0.04f, std::sin(a1) * 0.04f - 0.04f, 0), 0.006f, iron, 4);
    }
    for (float y : {0.3f, h - 0.3f}) b.rod({0, y - 0.08f, 0}, {0, y + 0.08f, 0}, 0.022f, tone(iron, 0.7f), 8);
    Mesh m = b.take(name);
    wear(m, {lx, ly, 0}, 823);
    return std::make_shared<Mesh>(std::move(m));
}

std::shared_ptr<Mesh> cellarDoor(const std::string& name, float w, float h, float side) {
    MeshBuilder b;
    const float x0 = side > 0 ? 0 : -w, t = 0.028f;
    const int planks = std::max(3, int(std::round(w / 0.15f)));
    const float pw = w / float(planks);
    for (int i = 0; i < planks; ++i) {
        // Boards shrunk apart over the years, none quite the length of the next.
        const float a = x0 + pw * float(i) + 0.003f, c = a + pw - 0.006f;
        const float sag = 0.012f * hashUnit(i, 0, 831);
        board(b, {a, sag, -t / 2}, {c, h - 0.012f * hashUnit(i, 1, 831), t / 2}, 0.004f,
              tone(kPlank, 0.82f + 0.3f * hashUnit(i, 2, 831)), i, 831);
    }
    // Ledges and a brace on the stair side, strap hinges and a thumb latch on the kitchen side.
    const float zb = -t / 2;
    for (float y : {0.2f, h / 2, h - 0.22f}) b.bevelBox({x0 + 0.05f, y - 0.07f, zb - 0.024f}, {x0 + w - 0.05f, y + 0.07f, zb}, 0.005f, tone(kPlank, 0.75f));
    for (float ya : {0.27f, h / 2 + 0.07f}) {
        const float yb = ya + h / 2 - 0.36f;
        const Vector3 from(side > 0 ? x0 + 0.1f : x0 + w - 0.1f, ya, zb - 0.012f), to(side > 0 ? x0 + w - 0.1f : x0 + 0.1f, yb, zb - 0.012f);
        const Vector3 mid = (from + to) * 0.5f, along = to - from;
        const float angle = std::atan2(along.y, along.x);
        b.bevelBox(glm::rotate(glm::translate(glm::mat4(1), mid), angle, {0, 0, 1}), {glm::length(along), 0.11f, 0.022f},
                   0.004f, tone(kPlank, 0.7f));
    }
    for (float y : {0.2f, h - 0.22f}) {
        b.bevelBox({std::min(0.0f, side * 0.55f), y - 0.022f, t / 2}, {std::max(0.0f, side * 0.55f), y + 0.022f, t / 2 + 0.005f},
                   0.002f, kDoorIron);
        b.rod({0, y - 0.05f, t / 2}, {0, y + 0.05f, t / 2}, 0.012f, kDoorIron, 8);
        for (float d : {0.15f, 0.32f, 0.5f}) b.ellipsoid({side * d, y, t / 2 + 0.006f}, Vector3(0.008f), tone(kDoorIron, 0.8f), 4);
    }
    const float lx = side * (w - 0.09f), ly = 1.0f;
    b.bevelBox({lx - 0.02f, ly - 0.09f, t / 2}, {lx + 0.02f, ly + 0.09f, t / 2 + 0.006f}, 0.003f, kDoorIron);
    b.rod({lx, ly + 0.05f, t / 2 + 0.006f}, {lx, ly + 0.05f, t / 2 + 0.035f}, 0.006f, kDoorIron, 4);
    b.rod({lx, ly - 0.05f, t / 2 + 0.006f}, {lx, ly - 0.05f, t / 2 + 0.035f}, 0.006f, kDoorIron, 4);
    b.rod({lx, ly - 0.06f, t / 2 + 0.035f}, {lx, ly + 0.06f, t / 2 + 0.035f}, 0.009f, kDoorIron, 6);
    b.bevelBox({side > 0 ? x0 + w - 0.16f : x0 + 0.02f, ly + 0.1f, -t / 2 - 0.02f},
               {side > 0 ? x0 + w - 0.02f : x0 + 0.16f, ly + 0.13f, -t / 2}, 0.003f, kDoorIron);  // the latch bar behind
    Mesh m = b.take(name);
    wear(m, {lx, ly, 0}, 833);
    return std::make_shared<Mesh>(std::move(m));
}

// What a door of each kind is made of, for its wreck.
struct Splintering {
    float thick, stile, panel;  // full thickness, the solid frame at the hinge, the thinner panels
    Color face, core;           // paint or outer wood, and the fresh wood the break shows
    std::vector<Vector2> rails; // heights (from, to) where the frame runs across at full thickness
};

Splintering splinteringOf(int kind, float h) {
    const Color raw(0.86f, 0.74f, 0.56f);
    if (kind == 1) return {0.028f, 0.0f, 0.028f, tone(kPlank, 0.85f), tone(raw, 0.95f), {{0.13f, 0.27f}, {h / 2 - 0.07f, h / 2 + 0.07f}}};
    if (kind == 2) return {0.025f, 0.07f, 0.016f, Color(0.5f, 0.36f, 0.25f), tone(raw, 0.85f), {{0, 0.08f}, {h - 0.08f, h}}};
    return {0.04f, 0.11f, 0.022f, kPaint, raw, {{0, 0.22f}, {0.95f, 1.13f}, {h - 0.11f, h}}};
}

// A sliver of wood sticking out from `at` toward `dir`, flat across the leaf, pointed at its end.
void splinter(MeshBuilder& b, Vector3 at, Vector3 dir, float width, float thick, const Color& c) {
    glm::mat4 m = alongSegment(at, at + dir);
    m = glm::scale(glm::translate(m, {0, 0.5f, 0}), {width, 1, thick});
    b.add(makeCone(4), m, c);
}

std::shared_ptr<Mesh> brokenDoor(const std::string& name, float w, float h, float side, int kind) {
    MeshBuilder b;
    const Splintering k = splinteringOf(kind, h);
    const uint32_t seed = 840 + uint32_t(kind) + (side > 0 ? 0u : 7u);  // a pair of doors never breaks alike
    const float strip = 0.055f;
    const int rows = int(std::ceil(h / strip));
    // The split runs up from a third of the leaf near the foot to over half at the top, ragged, with a
    // bite torn out where the blows landed at the monster's height.
    std::vector<float> reach(static_cast<size_t>(rows));
    float sound = w;  // the leaf is whole up to here at every height
    for (int i = 0; i < rows; ++i) {
        const float ym = (float(i) + 0.5f) * strip;
        float x = w * (0.3f + 0.26f * ym / h) + 0.09f * (hashUnit(i, 1, seed) - 0.5f);
        if (ym > 0.25f && ym < 0.6f) x -= 0.12f * std::sin((ym - 0.25f) / 0.35f * kPi);
        reach[size_t(i)] = std::clamp(x, k.stile + 0.05f, w * 0.8f);
        sound = std::min(sound, reach[size_t(i)]);
    }
    sound -= 0.02f;
    auto span = [&](float a, float c, float y0, float y1, float depth, const Color& col) {
        if (c - a < 0.001f) return;
        b.box({std::min(side * a, side * c), y0, -depth / 2}, {std::max(side * a, side * c), y1, depth / 2}, col);
    };
    // What held: the hinge stile, the panels and the rails across them, each one piece.
    if (k.stile > 0) span(0, k.stile, 0, h, k.thick, tone(k.face, 0.97f));
    span(k.stile, sound, 0, h, k.panel, tone(k.face, 0.93f));
    for (const Vector2& r : k.rails) span(k.stile, sound, r.x, std::min(h, r.y), k.thick, tone(k.face, 1.0f));
    // What tore: the ragged margin, row by row, its end bare wood with slivers standing out of it.
    for (int i = 0; i < rows; ++i) {
        const float y0 = float(i) * strip, y1 = std::min(h, y0 + strip), ym = (y0 + y1) / 2;
        const float end = reach[size_t(i)];
        bool rail = false;
        for (const Vector2& r : k.rails) rail = rail || (ym >= r.x && ym <= r.y);
        const float t = rail ? k.thick : k.panel;
        span(sound, end, y0, y1, t, tone(k.face, rail ? 1.0f : 0.93f));
        span(end, end + 0.006f, y0, y1, t * 0.9f, k.core);
        const int slivers = 1 + int(hashUnit(i, 3, seed) * 2.5f);
        for (int n = 0; n < slivers; ++n) {
            const float len = 0.03f + 0.11f * hashUnit(i, 10 + n, seed);
            const float y = y0 + strip * (0.2f + 0.6f * hashUnit(i, 20 + n, seed));
            const float tilt = 0.5f * (hashUnit(i, 30 + n, seed) - 0.5f);
            splinter(b, {side * (end + 0.004f), y, t * (hashUnit(i, 40 + n, seed) - 0.5f) * 0.6f},
                     Vector3(side * len, len * tilt, 0), 0.012f + 0.01f * hashUnit(i, 50 + n, seed), t * 0.6f,
                     tone(k.core, 0.8f + 0.25f * hashUnit(i, 60 + n, seed)));
        }
    }
    if (kind == 0) buttHinges(b, h, side, k.thick / 2, kDoorBrass, 3);
    if (kind == 1)
        for (float y : {0.2f, h - 0.22f}) {
            b.bevelBox({std::min(0.0f, side * 0.3f), y - 0.022f, k.thick / 2}, {std::max(0.0f, side * 0.3f), y + 0.022f, k.thick / 2 + 0.005f},
                       0.002f, kDoorIron);
            b.rod({0, y - 0.05f, k.thick / 2}, {0, y + 0.05f, k.thick / 2}, 0.012f, kDoorIron, 8);
        }
    Mesh m = b.take(name);
    wear(m, {side * w, 1.0f, 0}, seed);
    // The lower hinge was half torn out: the leaf sags from the top one, out at its foot.
    const Vector3 pivot(0, h - 0.22f, 0);
    const glm::mat4 sag = glm::translate(glm::rotate(glm::translate(glm::mat4(1), pivot), -side * 0.035f, {0, 0, 1}), -pivot);
    for (Vector3& p : m.positions) p = Vector3(sag * glm::vec4(p, 1));
    for (Vector3& n : m.normals) n = glm::normalize(Vector3(sag * glm::vec4(n, 0)));
    return std::make_shared<Mesh>(std::move(m));
}

std::shared_ptr<Mesh> doorWreck(const std::string& name, float w, float side, int kind) {
    MeshBuilder b;
    const Splintering k = splinteringOf(kind, 2.0f);
    const uint32_t seed = 860 + uint32_t(kind);
    // Where a piece lies: across the doorway's floor, spread either side of the door's plane and
    // thrown furthest the way the blows drove it.
    auto lying = [&](int i, float lift) {
        const float x = side * (0.15f + (w + 0.2f) * hashUnit(i, 1, seed));
        const float z = (hashUnit(i, 2, seed) - 0.35f) * 1.3f;
        glm::mat4 m = glm::translate(glm::mat4(1), {x, lift, z});
        m = glm::rotate(m, hashUnit(i, 3, seed) * 2 * kPi, {0, 1, 0});
        return glm::rotate(m, 0.12f * (hashUnit(i, 4, seed) - 0.5f), {1, 0, 0});
    };
    // The latch stile, torn out whole with its handle, and the boards and panels the blows broke up.
    const float stileW = std::max(k.stile, 0.1f);
    glm::mat4 latch = lying(0, stileW / 2);
    latch = glm::rotate(latch, kPi / 2, {1, 0, 0});
    b.bevelBox(latch, {0.95f, k.thick, stileW}, 0.004f, tone(k.face, 0.9f));
    if (kind == 0) {
        MeshBuilder handle;
        leverHandle(handle, 0, 0, k.thick / 2, 1, 1);
        b.add(handle.take("latch"), glm::rotate(glm::translate(latch, {0.2f, 0, 0}), -kPi / 2, {1, 0, 0}), Color(1, 1, 1));
    }
    for (int i = 1; i <= 6; ++i) {
        const float len = 0.18f + 0.4f * hashUnit(i, 5, seed), wid = 0.08f + 0.18f * hashUnit(i, 6, seed);
        const float t = i % 2 ? k.panel : k.thick;
        glm::mat4 m = lying(i, t / 2 + 0.002f * float(i));
        b.bevelBox(m, {len, t, wid}, 0.002f, tone(k.face, 0.85f + 0.12f * hashUnit(i, 7, seed)));
        // Fresh wood at the ends where it snapped.
        for (float e : {-1.0f, 1.0f})
            b.box(Vector3(m * glm::vec4(e * len / 2, 0, 0, 1)) - Vector3(0.004f, t * 0.45f, 0.004f),
                  Vector3(m * glm::vec4(e * len / 2, 0, 0, 1)) + Vector3(0.004f, t * 0.45f, 0.004f), k.core);
    }
    // Slivers and chips everywhere, pale against the boards.
    for (int i = 10; i < 34; ++i) {
        const glm::mat4 m = lying(i, 0.004f);
        const float len = 0.04f + 0.22f * hashUnit(i, 8, seed) * hashUnit(i, 9, seed);
        splinter(b, Vector3(m * glm::vec4(-len / 2, 0, 0, 1)), Vector3(m * glm::vec4(len, 0, 0, 0)),
                 0.008f + 0.014f * hashUnit(i, 11, seed), 0.006f, tone(i % 3 ? k.core : k.face, 0.75f + 0.3f * hashUnit(i, 12, seed)));
    }
    for (int i = 40; i < 52; ++i) {
        const glm::mat4 m = lying(i, 0.004f);
        b.bevelBox(m, {0.015f + 0.03f * hashUnit(i, 13, seed), 0.008f, 0.01f + 0.02f * hashUnit(i, 14, seed)}, 0.001f, k.core);
    }
    return b.takeShared(name);
}

bool sane(float w, float h) { return w > 0.3f && w < 2.0f && h > 0.5f && h < 3.0f; }

}  // namespace

std::shared_ptr<Mesh> makeDoorMesh(const std::string& name) {
    std::string base;
    const std::vector<float> v = sizesAfterColon(name, base);
    const bool sided = v.size() >= 3 && (v[2] == 1 || v[2] == -1) && sane(v[0], v[1]);
    if (base == "room_door") {
        if (name == base) return roomDoor(name, 0.87f, 2.04f, 1, 4);
        if (sided && v.size() == 4 && (v[3] == 4 || v[3] == 6)) return roomDoor(name, v[0], v[1], v[2], int(v[3]));
    }
    if (base == "prison_door") {
        if (name == base) return prisonDoor(name, 0.87f, 2.04f, 1);
        if (sided && v.size() == 3) return prisonDoor(name, v[0], v[1], v[2]);
    }
    if (base == "cellar_door") {
        if (name == base) return cellarDoor(name, 0.87f, 2.04f, 1);
        if (sided && v.size() == 3) return cellarDoor(name, v[0], v[1], v[2]);
    }
    const bool kindOk = v.size() == 4 && (v[3] == 0 || v[3] == 1 || v[3] == 2);
    if (base == "broken_door" && sided && kindOk) return brokenDoor(name, v[0], v[1], v[2], int(v[3]));
    if (base == "door_wreck" && v.size() == 3 && (v[1] == 1 || v[1] == -1) && sane(v[0], 1.0f) &&
        (v[2] == 0 || v[2] == 1 || v[2] == 2))
        return doorWreck(name, v[0], v[1], int(v[2]));
    return nullptr;
}

}  // namespace hex::assets
