// The house's furniture, one mesh per piece and material (the prefabs in scenes/prefabs/ put them
// together with the parts that open). Every edge is bevelled so the flashlight draws it; the colours
// are vertex tints over the furniture textures (aged_wood, fabric, mattress, painted_metal, enamel).
// All stand on y = 0 and face +z; sizes in metres. Whatever opens is its own mesh, built around the
// pivot the prefab puts it on: drawers on the middle of their front, doors on their hinge edge.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/MeshBuilder.h"
#include "engine/assets/MeshMaker.h"
#include "engine/assets/ProceduralNoise.h"

namespace hex::assets {
namespace {

constexpr float kPi = 3.14159265f;

using glm::mat4;

mat4 at(Vector3 p) { return glm::translate(mat4(1), p); }
mat4 turned(const mat4& m, float degrees, Vector3 axis) { return glm::rotate(m, degrees * kPi / 180.0f, axis); }

Color shade(const Color& c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }
// A little lighter or darker per part, so boards of one piece are not all one tone.
Color vary(const Color& c, int part, uint32_t seed, float amount = 0.16f) {
    return shade(c, 1.0f - amount * 0.5f + amount * hashUnit(part, 0, seed));
}

const Color kBrass(0.78f, 0.62f, 0.36f);
const Color kIron(0.3f, 0.29f, 0.28f);
const Color kBlack(0.06f, 0.055f, 0.05f);
const Color kOak(0.8f, 0.66f, 0.52f);
const Color kWalnut(0.6f, 0.46f, 0.36f);
const Color kDeadSkin(0.74f, 0.77f, 0.78f);
const Color kHollow(0.0f, 0.0f, 0.0f);

std::shared_ptr<Mesh> finish(MeshBuilder& b, const std::string& name) { return std::make_shared<Mesh>(b.take(name)); }

// A turned knob standing out of a front that faces +z.
void knob(MeshBuilder& b, Vector3 base, float r, const Color& c) {
    const std::vector<ProfilePoint> p = {{0, 0},           {r * 0.45f, 0},     {r * 0.35f, r * 0.5f}, {r, r * 0.95f},
                                         {r * 0.9f, r * 1.45f}, {r * 0.5f, r * 1.65f}, {0, r * 1.7f}};
    b.add(makeLathe(p, 10), turned(at(base), 90, {1, 0, 0}), c);
}

// A knob on top of a post, pointing up.
void finial(MeshBuilder& b, Vector3 base, float r, const Color& c) {
    const std::vector<ProfilePoint> p = {{0, 0}, {r * 0.8f, 0}, {r * 0.5f, r * 0.4f}, {r, r * 1.1f}, {r * 0.7f, r * 1.8f},
                                         {r * 0.25f, r * 2.1f}, {0, r * 2.3f}};
    b.add(makeLathe(p, 10), at(base), c);
}

// A turned leg from the floor up to `h`, thickest at the top where it meets the frame.
void turnedLeg(MeshBuilder& b, Vector3 foot, float h, float r, const Color& c, int sides = 8) {
    const std::vector<ProfilePoint> p = {{0, 0},           {r * 0.6f, 0},          {r * 0.55f, h * 0.06f},
                                         {r * 0.8f, h * 0.1f}, {r * 0.55f, h * 0.18f}, {r * 0.5f, h * 0.55f},
                                         {r * 0.8f, h * 0.68f}, {r * 0.6f, h * 0.74f}, {r, h * 0.8f},
                                         {r, h},           {0, h}};
    b.add(makeLathe(p, sides), at(foot), c);
}

// A bar handle on two stand-offs, across x or up y, on a front facing +z.
void barHandle(MeshBuilder& b, Vector3 centre, float length, bool upright, const Color& c) {
    const Vector3 along = upright ? Vector3(0, length * 0.5f, 0) : Vector3(length * 0.5f, 0, 0);
    const Vector3 out(0, 0, 0.03f);
    b.rod(centre - along * 0.8f, centre - along * 0.8f + out, 0.005f, c, 6);
    b.rod(centre + along * 0.8f, centre + along * 0.8f + out, 0.005f, c, 6);
    b.rod(centre - along + out, centre + along + out, 0.008f, c, 8);
}

// ---- parameters in a name: "drawer:0.96x0.26x0.44" ----

std::vector<float> sizesAfterColon(const std::string& name, std::string& base) {
    std::vector<float> out;
    const auto colon = name.find(':');
    base = name.substr(0, colon);
    if (colon == std::string::npos) return out;
    const char* p = name.data() + colon + 1;
    const char* end = name.data() + name.size();
    while (p < end) {
        float v = 0;
        auto [next, err] = std::from_chars(p, end, v);
        if (err != std::errc() || !(v > -10 && v < 10)) return {};
        out.push_back(v);
        p = next;
        if (p < end && *p != 'x') return {};
        if (p < end) ++p;
    }
    return out;
}

// ---- the study's safe ----

const Color kSafeGreen(0.4f, 0.46f, 0.4f);
constexpr float kSafeW = 0.6f, kSafeH = 0.7f, kSafeD = 0.55f, kSafeFeet = 0.03f;

std::shared_ptr<Mesh> safe() {
    MeshBuilder b;
    const float w = kSafeW, h = kSafeH, d = kSafeD, t = 0.05f, y0 = kSafeFeet, e = 0.014f;
    b.bevelBox({-w / 2, h - t, -d / 2}, {w / 2, h, d / 2}, e, kSafeGreen);
    b.bevelBox({-w / 2, y0, -d / 2}, {w / 2, y0 + t, d / 2}, e, kSafeGreen);
    b.bevelBox({-w / 2, y0, -d / 2}, {-w / 2 + t, h, d / 2}, e, kSafeGreen);
    b.bevelBox({w / 2 - t, y0, -d / 2}, {w / 2, h, d / 2}, e, kSafeGreen);
    b.bevelBox({-w / 2 + t, y0 + t, -d / 2}, {w / 2 - t, h - t, -d / 2 + t}, 0, shade(kSafeGreen, 0.5f));
    b.bevelBox({-w / 2 + t, 0.38f, -d / 2 + t}, {w / 2 - t, 0.395f, d / 2 - 0.06f}, 0.003f, shade(kSafeGreen, 0.6f));
    for (float x : {-w / 2 + 0.03f, w / 2 - 0.09f})
        for (float z : {-d / 2 + 0.03f, d / 2 - 0.09f}) b.bevelBox({x, 0, z}, {x + 0.06f, y0, z + 0.06f}, 0.008f, kIron);
    // Hinge barrels on the left front edge, where the door swings.
    for (float y : {y0 + 0.15f, h - 0.15f})
        b.rod({-w / 2 - 0.012f, y - 0.06f, d / 2 + 0.03f}, {-w / 2 - 0.012f, y + 0.06f, d / 2 + 0.03f}, 0.017f, kIron,
              10);
    return finish(b, "safe");
}

// In the door's pivot frame: hinge edge on x = 0, front face on z = 0, height centred on y = 0.
std::shared_ptr<Mesh> safeDoor() {
    MeshBuilder b;
    const float w = kSafeW, h = kSafeH - kSafeFeet;
    b.bevelBox({0.004f, -h / 2 + 0.004f, -0.06f}, {w - 0.004f, h / 2 - 0.004f, -0.014f}, 0.012f, kSafeGreen);
    b.bevelBox({0.05f, -h / 2 + 0.05f, -0.016f}, {w - 0.05f, h / 2 - 0.05f, 0}, 0.01f, shade(kSafeGreen, 1.08f));
    // The combination dial: a knurled ring, a face with a notch, a grip in the middle.
    const Vector3 dial(w * 0.58f, 0.09f, 0);
    const std::vector<ProfilePoint> ring = {{0, 0},          {0.078f, 0},     {0.078f, 0.014f}, {0.068f, 0.022f},
                                            {0.062f, 0.022f}, {0.03f, 0.024f}, {0.03f, 0.048f},  {0.022f, 0.055f},
                                            {0, 0.055f}};
    b.add(makeLathe(ring, 20), turned(at(dial), 90, {1, 0, 0}), Color(0.55f, 0.54f, 0.5f));
    b.bevelBox(dial + Vector3(-0.004f, 0.04f, 0.02f), dial + Vector3(0.004f, 0.062f, 0.026f), 0.001f,
               Color(0.7f, 0.66f, 0.55f));
    // A three-spoked handle below it.
    const Vector3 hub(w * 0.58f, -0.12f, 0);
    b.add(makeLathe({{0, 0}, {0.034f, 0}, {0.03f, 0.03f}, {0.02f, 0.045f}, {0, 0.05f}}, 12),
          turned(at(hub), 90, {1, 0, 0}), Color(0.5f, 0.5f, 0.48f));
    for (int k = 0; k < 3; ++k) {
        const float a = (90.0f + 120.0f * k) * kPi / 180.0f;
        const Vector3 tip = hub + Vector3(std::cos(a) * 0.1f, std::sin(a) * 0.1f, 0.035f);
        b.rod(hub + Vector3(0, 0, 0.035f), tip, 0.008f, Color(0.5f, 0.5f, 0.48f), 8);
        b.ellipsoid(tip, Vector3(0.016f), Color(0.5f, 0.5f, 0.48f), 8);
    }
    // Keyhole under a brass escutcheon, and the maker's plate.
    const Vector3 key(w * 0.86f, 0.09f, 0);
    b.bevelBox(key + Vector3(-0.022f, -0.035f, 0), key + Vector3(0.022f, 0.035f, 0.005f), 0.003f, kBrass);
    b.box(key + Vector3(-0.005f, -0.018f, 0.005f), key + Vector3(0.005f, 0.012f, 0.006f), kBlack);
    b.bevelBox({w * 0.3f, 0.22f, 0}, {w * 0.74f, 0.26f, 0.004f}, 0.002f, kBrass);
    return finish(b, "safe_door");
}

// ---- the living room's sofa ----

std::shared_ptr<Mesh> sofa() {
    MeshBuilder b;
    const Color cloth(0.42f, 0.44f, 0.33f), foot(0.32f, 0.22f, 0.15f);
    b.bevelBox({-0.8f, 0.1f, -0.3f}, {0.8f, 0.36f, 0.42f}, 0.03f, shade(cloth, 0.85f));
    b.bevelBox({-0.82f, 0.1f, -0.44f}, {0.82f, 0.88f, -0.24f}, 0.06f, cloth);
    for (float s : {-1.0f, 1.0f}) {
        // Rolled arms: a block with a fat roll along its top, the roll's end showing at the front.
        b.bevelBox({s > 0 ? 0.8f : -1.0f, 0.1f, -0.44f}, {s > 0 ? 1.0f : -0.8f, 0.56f, 0.42f}, 0.03f, cloth);
        b.rod({s * 0.9f, 0.6f, -0.44f}, {s * 0.9f, 0.6f, 0.44f}, 0.11f, vary(cloth, s > 0, 301), 14);
        b.ellipsoid({s * 0.9f, 0.6f, 0.44f}, {0.1f, 0.1f, 0.015f}, shade(cloth, 0.8f), 12);
    }
    for (int i = 0; i < 2; ++i) {
        const float x0 = i == 0 ? -0.8f : 0.004f, x1 = i == 0 ? -0.004f : 0.8f;
        b.bevelBox({x0, 0.36f, -0.26f}, {x1, 0.53f, 0.45f}, 0.06f, vary(cloth, i, 302));
        // Back cushions lean back against the frame, one slumped a little lower.
        mat4 m = turned(at({(x0 + x1) / 2, 0.7f - i * 0.02f, -0.17f}), -12.0f - i * 3, {1, 0, 0});
        b.bevelBox(m, {0.78f, 0.4f, 0.16f}, 0.07f, vary(cloth, i + 2, 302));
    }
    for (float x : {-0.92f, 0.92f})
        for (float z : {-0.36f, 0.36f}) turnedLeg(b, {x, 0, z}, 0.1f, 0.032f, foot);
    return finish(b, "sofa");
}

// ---- the bedroom's bed: frame, mattress, bedding ----

std::shared_ptr<Mesh> bedFrame() {
    MeshBuilder b;
    const Color wood = kWalnut;
    for (float s : {-1.0f, 1.0f}) {
        const float x0 = s < 0 ? -0.5f : 0.43f, x1 = x0 + 0.07f;
        b.bevelBox({x0, 0, -1.0f}, {x1, 1.12f, -0.93f}, 0.012f, wood);  // head posts
        finial(b, {(x0 + x1) / 2, 1.12f, -0.965f}, 0.035f, wood);
        b.bevelBox({x0, 0, 0.93f}, {x1, 0.78f, 1.0f}, 0.012f, wood);  // foot posts
        finial(b, {(x0 + x1) / 2, 0.78f, 0.965f}, 0.033f, wood);
        b.bevelBox({s < 0 ? -0.5f : 0.46f, 0.2f, -0.93f}, {s < 0 ? -0.46f : 0.5f, 0.38f, 0.93f}, 0.01f,
                   vary(wood, s > 0, 311));  // side rails
    }
    // Headboard: rails and a panel with two raised fields; the footboard is the same, lower.
    for (auto [z0, top, low] : {std::tuple{-0.99f, 1.06f, 0.42f}, std::tuple{0.94f, 0.7f, 0.3f}}) {
        const float z1 = z0 + 0.05f, front = z0 < 0 ? z1 : z0;
        b.bevelBox({-0.43f, top - 0.1f, z0}, {0.43f, top, z1}, 0.012f, wood);
        b.bevelBox({-0.43f, low, z0}, {0.43f, low + 0.08f, z1}, 0.01f, wood);
        b.bevelBox({-0.43f, low + 0.08f, z0 + 0.015f}, {0.43f, top - 0.1f, z1 - 0.015f}, 0.004f, shade(wood, 0.85f));
        const float out = z0 < 0 ? 1.0f : -1.0f;  // the face toward the mattress
        for (float x : {-0.4f, 0.02f})
            b.bevelBox({x, low + 0.12f, front - out * 0.02f}, {x + 0.38f, top - 0.14f, front - out * 0.008f}, 0.01f,
                       vary(wood, static_cast<int>(x * 10), 312));
    }
    return finish(b, "bed");
}

std::shared_ptr<Mesh> bedMattress() {
    MeshBuilder b;
    b.bevelBox({-0.46f, 0.34f, -0.93f}, {0.46f, 0.55f, 0.93f}, 0.05f, Color(0.92f, 0.9f, 0.84f));
    return finish(b, "bed_mattress");
}

std::shared_ptr<Mesh> bedLinen() {
    MeshBuilder b;
    const Color sheet(0.74f, 0.72f, 0.66f), blanket(0.5f, 0.33f, 0.3f);
    b.bevelBox({-0.48f, 0.45f, -0.935f}, {0.48f, 0.57f, 0.94f}, 0.03f, sheet);
    // The blanket thrown back from the pillow, its turned-down edge rolled.
    b.bevelBox({-0.505f, 0.33f, -0.22f}, {0.505f, 0.61f, 0.96f}, 0.05f, blanket);
    b.rod({-0.5f, 0.6f, -0.24f}, {0.5f, 0.6f, -0.24f}, 0.04f, shade(sheet, 0.95f), 10);
    b.bevelBox(turned(at({-0.04f, 0.64f, -0.76f}), 6, {0, 1, 0}), {0.68f, 0.13f, 0.3f}, 0.06f, shade(sheet, 1.05f));
    return finish(b, "bed_linen");
}

// ---- wardrobe ----

std::shared_ptr<Mesh> wardrobe() {
    MeshBuilder b;
    const Color wood = kWalnut;
    b.bevelBox({-0.5f, 0, -0.3f}, {0.5f, 0.1f, 0.31f}, 0.012f, shade(wood, 0.8f));
    b.bevelBox({-0.49f, 0.1f, -0.29f}, {0.49f, 1.88f, 0.28f}, 0.012f, wood);
    b.bevelBox({-0.51f, 1.88f, -0.3f}, {0.51f, 1.93f, 0.31f}, 0.012f, vary(wood, 1, 321));
    b.bevelBox({-0.535f, 1.93f, -0.315f}, {0.535f, 2.0f, 0.33f}, 0.02f, shade(wood, 0.9f));  // cornice
    for (float s : {-1.0f, 1.0f}) {
        const float x0 = s < 0 ? -0.478f : 0.004f, x1 = x0 + 0.474f;
        b.bevelBox({x0, 0.13f, 0.28f}, {x1, 1.86f, 0.305f}, 0.008f, vary(wood, s > 0, 322));
        for (auto [y0, y1] : {std::pair{1.0f, 1.76f}, std::pair{0.24f, 0.9f}})
            b.bevelBox({x0 + 0.07f, y0, 0.303f}, {x1 - 0.07f, y1, 0.318f}, 0.012f, vary(wood, int(y0 * 10), 323));
        barHandle(b, {s * 0.04f, 1.02f, 0.305f}, 0.14f, true, kBrass);
        b.bevelBox({s * 0.49f - 0.006f, 0.3f, -0.2f}, {s * 0.49f + 0.006f, 1.7f, 0.2f}, 0.004f, shade(wood, 0.9f));
    }
    b.bevelBox({0.035f, 0.88f, 0.305f}, {0.055f, 0.92f, 0.309f}, 0.002f, kBrass);  // keyhole plate
    return finish(b, "wardrobe");
}

// ---- chest of drawers, and the drawers of every piece ----

std::shared_ptr<Mesh> chestOfDrawers() {
    MeshBuilder b;
    const Color wood = kOak;
    const float h = 0.92f;
    for (float s : {-1.0f, 1.0f})
        b.bevelBox({s < 0 ? -0.5f : 0.48f, 0.08f, -0.25f}, {s < 0 ? -0.48f : 0.5f, 0.9f, 0.25f}, 0.006f, wood);
    b.bevelBox({-0.48f, 0.08f, -0.25f}, {0.48f, 0.9f, -0.23f}, 0, shade(wood, 0.6f));
    b.bevelBox({-0.48f, 0.08f, -0.23f}, {0.48f, 0.1f, 0.23f}, 0, shade(wood, 0.7f));
    b.bevelBox({-0.52f, 0.9f, -0.255f}, {0.52f, 0.935f, 0.265f}, 0.014f, vary(wood, 1, 331));  // lid
    b.bevelBox({-0.505f, 0.885f, -0.25f}, {0.505f, 0.902f, 0.255f}, 0.006f, shade(wood, 0.85f));
    const float fh = (h - 0.12f) / 3;
    for (int k = 0; k <= 3; ++k) {  // the rails between the drawers
        const float y = h - 0.02f - fh * k;
        b.bevelBox({-0.48f, y - 0.008f, 0.22f}, {0.48f, y + 0.004f, 0.245f}, 0.003f, shade(wood, 0.8f));
    }
    b.bevelBox({-0.505f, 0.04f, -0.25f}, {0.505f, 0.08f, 0.26f}, 0.008f, shade(wood, 0.75f));
    for (float x : {-0.505f, 0.425f})  // bracket feet
        for (float z : {-0.25f, 0.18f}) b.bevelBox({x, 0, z}, {x + 0.08f, 0.045f, z + 0.08f}, 0.01f, shade(wood, 0.7f));
    return finish(b, "chest_of_drawers");
}

// In the drawer's pivot frame: the middle of its front face on the origin, the tray behind along -z.
std::shared_ptr<Mesh> drawer(const std::string& name, float w, float h, float depth) {
    MeshBuilder b;
    const Color wood = kOak;
    b.bevelBox({-w / 2, -h / 2, -0.022f}, {w / 2, h / 2, 0}, std::min(0.008f, h * 0.1f), vary(wood, int(h * 100), 341));
    const float r = std::clamp(h * 0.09f, 0.012f, 0.02f);
    if (w > 0.5f) {
        for (float x : {-w / 4, w / 4}) knob(b, {x, 0, 0}, r, kBrass);
    } else {
        knob(b, {0, 0, 0}, r, kBrass);
    }
    const Color inside = shade(wood, 0.75f);
    b.box({-w / 2 + 0.03f, -h / 2 + 0.02f, -depth}, {w / 2 - 0.03f, -h / 2 + 0.03f, -0.02f}, inside);
    for (float s : {-1.0f, 1.0f})
        b.box({s * (w / 2 - 0.03f) - 0.005f, -h / 2 + 0.02f, -depth}, {s * (w / 2 - 0.03f) + 0.005f, h / 2 - 0.04f, -0.02f},
              inside);
    b.box({-w / 2 + 0.03f, -h / 2 + 0.02f, -depth}, {w / 2 - 0.03f, h / 2 - 0.04f, -depth + 0.01f}, inside);
    return finish(b, name);
}

// ---- bookshelf and its books ----

std::shared_ptr<Mesh> shelf() {
    MeshBuilder b;
    const Color wood = kWalnut;
    for (float s : {-1.0f, 1.0f})
        b.bevelBox({s < 0 ? -0.45f : 0.42f, 0, -0.15f}, {s < 0 ? -0.42f : 0.45f, 1.8f, 0.15f}, 0.006f, wood);
    b.bevelBox({-0.42f, 0, -0.15f}, {0.42f, 1.8f, -0.135f}, 0, shade(wood, 0.6f));
    b.bevelBox({-0.47f, 1.8f, -0.16f}, {0.47f, 1.84f, 0.17f}, 0.012f, shade(wood, 0.9f));
    b.bevelBox({-0.42f, 0, 0.12f}, {0.42f, 0.08f, 0.15f}, 0.006f, shade(wood, 0.8f));
    for (int k = 0; k < 4; ++k) {
        const float y = 0.08f + k * 0.43f;
        b.bevelBox({-0.42f, y, -0.135f}, {0.42f, y + 0.025f, 0.145f}, 0.004f, vary(wood, k, 351));
    }
    b.bevelBox({-0.42f, 1.77f, -0.135f}, {0.42f, 1.8f, 0.15f}, 0.004f, wood);
    return finish(b, "shelf");
}

std::shared_ptr<Mesh> shelfBooks() {
    MeshBuilder b;
    const Color cloth[] = {{0.45f, 0.2f, 0.17f}, {0.22f, 0.3f, 0.24f}, {0.42f, 0.33f, 0.22f}, {0.24f, 0.26f, 0.34f},
                           {0.55f, 0.47f, 0.32f}, {0.3f, 0.27f, 0.25f}, {0.5f, 0.44f, 0.4f}};
    for (int level = 0; level < 4; ++level) {
        const float y = 0.105f + level * 0.43f;
        float x = -0.415f;
        for (int k = 0; x < 0.4f; ++k) {
            const float w = 0.022f + 0.035f * hashUnit(level, k, 501), h = 0.2f + 0.17f * hashUnit(level, k, 502);
            const float depth = 0.15f + 0.07f * hashUnit(level, k, 504);
            const Color c = vary(cloth[hash3(level, k, 505) % 7], k, 506, 0.3f);
            const float roll = hashUnit(level, k, 503);
            if (roll > 0.9f && x < 0.25f) {  // a gap where a book was taken, the next one fallen against it
                const float lean = 18.0f;
                b.add(makeBox(), glm::scale(turned(at({x + 0.06f + w, y + h * 0.48f, 0.1f - depth / 2}), lean, {0, 0, 1}),
                                            {w, h, depth}),
                      c);
                x += 0.09f + w;
                continue;
            }
            if (level == 2 && k == 3) {  // a pile lying flat
                float yy = y;
                for (int p = 0; p < 4; ++p) {
                    const float t = 0.03f + 0.015f * hashUnit(p, level, 507);
                    const float pw = 0.2f + 0.05f * hashUnit(p, level, 508);
                    b.box({x, yy, 0.12f - depth}, {x + pw, yy + t, 0.12f}, vary(cloth[(p + 2) % 7], p, 509, 0.3f));
                    yy += t;
                }
                x += 0.25f;
                continue;
            }
            const float xe = std::min(x + w, 0.415f);
            const float front = 0.1f + 0.03f * hashUnit(level, k, 510);
            b.box({x, y, front - depth}, {xe, y + h, front}, c);
            if (hashUnit(level, k, 511) > 0.5f)  // a faded band across the spine
                b.box({x + 0.002f, y + h * 0.75f, front}, {xe - 0.002f, y + h * 0.8f, front + 0.002f}, shade(c, 1.5f));
            x = xe + 0.002f;
        }
    }
    return finish(b, "shelf_books");
}

// ---- chair and table ----

std::shared_ptr<Mesh> chair() {
    MeshBuilder b;
    const Color wood = kOak;
    for (float x : {-0.19f, 0.19f}) {
        b.bevelBox({x - 0.018f, 0, 0.17f}, {x + 0.018f, 0.43f, 0.206f}, 0.006f, vary(wood, int(x * 10), 361));
        b.bevelBox({x - 0.02f, 0, -0.21f}, {x + 0.02f, 0.43f, -0.17f}, 0.006f, vary(wood, int(x * 10) + 5, 361));
        b.rod({x, 0.14f, -0.19f}, {x, 0.14f, 0.19f}, 0.011f, shade(wood, 0.9f), 6);  // side stretchers
    }
    b.rod({-0.19f, 0.2f, 0.188f}, {0.19f, 0.2f, 0.188f}, 0.011f, shade(wood, 0.9f), 6);
    b.bevelBox({-0.225f, 0.425f, -0.215f}, {0.225f, 0.47f, 0.225f}, 0.014f, wood);
    // The back leans a little: posts, a curved-looking top rail (two tilted boards), three splats.
    const mat4 back = turned(at({0, 0.47f, -0.19f}), -7, {1, 0, 0});
    for (float x : {-0.19f, 0.19f}) b.bevelBox(glm::translate(back, {x, 0.24f, 0}), {0.036f, 0.48f, 0.036f}, 0.008f, wood);
    b.bevelBox(glm::translate(back, {0, 0.44f, 0}), {0.42f, 0.08f, 0.028f}, 0.01f, vary(wood, 3, 362));
    b.bevelBox(glm::translate(back, {0, 0.08f, 0}), {0.36f, 0.04f, 0.022f}, 0.006f, wood);
    for (float x : {-0.09f, 0.0f, 0.09f})
        b.bevelBox(glm::translate(back, {x, 0.26f, 0}), {0.045f, 0.32f, 0.014f}, 0.004f, vary(wood, int(x * 100), 363));
    return finish(b, "chair");
}

std::shared_ptr<Mesh> table() {
    MeshBuilder b;
    const Color wood = kOak;
    b.bevelBox({-0.6f, 0.71f, -0.4f}, {0.6f, 0.75f, 0.4f}, 0.014f, wood);
    b.bevelBox({-0.52f, 0.6f, 0.31f}, {0.52f, 0.71f, 0.33f}, 0.005f, shade(wood, 0.85f));
    b.bevelBox({-0.52f, 0.6f, -0.33f}, {0.52f, 0.71f, -0.31f}, 0.005f, shade(wood, 0.85f));
    b.bevelBox({-0.53f, 0.6f, -0.31f}, {-0.51f, 0.71f, 0.31f}, 0.005f, shade(wood, 0.85f));
    b.bevelBox({0.51f, 0.6f, -0.31f}, {0.53f, 0.71f, 0.31f}, 0.005f, shade(wood, 0.85f));
    for (float x : {-0.53f, 0.53f})
        for (float z : {-0.33f, 0.33f}) {
            b.bevelBox({x - 0.032f, 0.58f, z - 0.032f}, {x + 0.032f, 0.71f, z + 0.032f}, 0.006f, wood);
            turnedLeg(b, {x, 0, z}, 0.58f, 0.034f, vary(wood, int(x * 10 + z * 3), 371));
        }
    return finish(b, "table");
}

}  // namespace

std::shared_ptr<Mesh> makeFurnitureMesh(const std::string& name) {
    static const std::map<std::string, std::function<std::shared_ptr<Mesh>()>> makers = {
        {"safe", safe},          {"safe_door", safeDoor},       {"sofa", sofa},
        {"bed", bedFrame},       {"bed_mattress", bedMattress}, {"bed_linen", bedLinen},
        {"wardrobe", wardrobe},  {"chest_of_drawers", chestOfDrawers},
        {"shelf", shelf},        {"shelf_books", shelfBooks},   {"chair", chair},
        {"table", table},
    };
    if (auto it = makers.find(name); it != makers.end()) return it->second();
    std::string base;
    const std::vector<float> v = sizesAfterColon(name, base);
    if (base == "drawer") {
        if (name == base) return drawer(name, 0.5f, 0.2f, 0.4f);
        if (v.size() == 3 && v[0] > 0.05f && v[1] > 0.05f && v[2] > 0.05f) return drawer(name, v[0], v[1], v[2]);
    }
    return nullptr;
}

}  // namespace hex::assets
