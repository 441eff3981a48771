// The cellar's spiders in three parts, so a clip can scuttle their legs: the body, and the two sets of
// four legs that step together (left 1, right 2, left 3, right 4, and the mirror). Each part has its
// origin under the body's middle on the floor, faces +z; about 0.26 m across the legs.
#include <cmath>
#include <functional>
#include <map>

#include "engine/assets/MeshBuilder.h"
#include "engine/assets/MeshMaker.h"

namespace hex::assets {
namespace {

const Color kChitin(0.055f, 0.042f, 0.032f);
const Color kChitinLight(0.2f, 0.15f, 0.1f);   // the pale bands of the legs and the marks on its back
const Color kHair(0.11f, 0.085f, 0.06f);
const Color kEye(0.02f, 0.015f, 0.012f);

constexpr float kBodyY = 0.035f;  // the body rides this high over the floor

std::shared_ptr<Mesh> spiderBody() {
    MeshBuilder b;
    // Abdomen behind, swollen and lifted a little; the head and thorax in front, flatter.
    b.ellipsoid({0, kBodyY + 0.012f, -0.045f}, {0.032f, 0.027f, 0.045f}, kChitin, 14);
    for (int i = 0; i < 3; ++i)  // pale chevrons down its back
        b.ellipsoid({0, kBodyY + 0.037f, -0.025f - i * 0.02f}, {0.018f - i * 0.004f, 0.004f, 0.005f}, kChitinLight, 8);
    b.ellipsoid({0, kBodyY, 0.016f}, {0.022f, 0.015f, 0.026f}, kChitin, 12);
    // Bristles standing off the abdomen.
    for (int i = 0; i < 10; ++i) {
        const float a = 0.6f * i, z = -0.02f - 0.005f * i;
        const Vector3 root(0.028f * std::sin(a), kBodyY + 0.012f + 0.02f * std::cos(a) * 0.5f, z);
        b.limb(root, root + Vector3(0.008f * std::sin(a), 0.009f, -0.004f), 0.0012f, kHair, 4);
    }
    // Eight eyes over the fangs: two big ones in front, the rest in a row behind.
    for (float x : {-0.006f, 0.006f}) b.ellipsoid({x, kBodyY + 0.012f, 0.04f}, Vector3(0.0032f), kEye, 6);
    for (float x : {-0.012f, -0.004f, 0.004f, 0.012f}) b.ellipsoid({x, kBodyY + 0.015f, 0.034f}, Vector3(0.0022f), kEye, 6);
    for (float x : {-0.015f, 0.015f}) b.ellipsoid({x, kBodyY + 0.011f, 0.03f}, Vector3(0.002f), kEye, 6);
    // Fangs and the short feelers beside them.
    for (float side : {-1.0f, 1.0f}) {
        b.limb({side * 0.006f, kBodyY - 0.002f, 0.04f}, {side * 0.005f, kBodyY - 0.018f, 0.047f}, 0.0035f, kChitin, 6);
        b.limb({side * 0.012f, kBodyY, 0.036f}, {side * 0.02f, kBodyY + 0.004f, 0.058f}, 0.0022f, kChitin, 5);
        b.limb({side * 0.02f, kBodyY + 0.004f, 0.058f}, {side * 0.022f, 0.004f, 0.068f}, 0.002f, kChitin, 5);
    }
    return b.takeShared("spider_body");
}

/// One leg: from its hip on the thorax up to a high knee, down to the ankle and out to the foot on the
/// floor; `i` 0 is the front pair, 3 the back.
void leg(MeshBuilder& b, float side, int i) {
    const float spread = (1.5f - static_cast<float>(i)) * 0.5f;  // front legs reach forward, back legs back
    const float len = i == 0 ? 1.15f : (i == 3 ? 1.1f : 0.95f);
    const Vector3 hip(side * 0.016f, kBodyY, 0.026f - i * 0.009f);
    const Vector3 out = glm::normalize(Vector3(side * 1.0f, 0, spread));
    const Vector3 knee = hip + out * (0.05f * len) + Vector3(0, 0.04f * len, 0);
    const Vector3 ankle = hip + out * (0.1f * len) + Vector3(0, 0.012f, 0);
    const Vector3 foot = hip + out * (0.13f * len);
    b.limb(hip, knee, 0.0035f, kChitin, 6);
    b.ellipsoid(knee, Vector3(0.0042f), kChitinLight, 6);
    b.limb(knee, ankle, 0.003f, kChitin, 6);
    b.ellipsoid(ankle, Vector3(0.0033f), kChitinLight, 6);
    b.limb(ankle, {foot.x, 0.002f, foot.z}, 0.0022f, kChitin, 5);
}

/// The four legs that step together: left front, right second, left third, right back (or the mirror).
std::shared_ptr<Mesh> spiderLegs(const char* name, float firstSide) {
    MeshBuilder b;
    for (int i = 0; i < 4; ++i) leg(b, i % 2 == 0 ? firstSide : -firstSide, i);
    return b.takeShared(name);
}

}  // namespace

std::shared_ptr<Mesh> makeSpiderMesh(const std::string& name) {
    static const std::map<std::string, std::function<std::shared_ptr<Mesh>()>> makers = {
        {"spider_body", spiderBody},
        {"spider_legs_a", [] { return spiderLegs("spider_legs_a", -1); }},
        {"spider_legs_b", [] { return spiderLegs("spider_legs_b", 1); }},
    };
    auto it = makers.find(name);
    return it == makers.end() ? nullptr : it->second();
}

}  // namespace hex::assets
