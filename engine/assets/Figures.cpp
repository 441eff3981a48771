// The figures of the house and its furniture, composed from primitives with vertex colours.
// All stand on y = 0 and face +z; sizes in metres.
#include <cmath>
#include <functional>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/MeshBuilder.h"
#include "engine/assets/MeshMaker.h"
#include "engine/assets/ProceduralNoise.h"

namespace hex::assets {
namespace {

const Color kHair(0.03f, 0.03f, 0.035f);
const Color kDeadSkin(0.74f, 0.77f, 0.78f);
const Color kHollow(0.0f, 0.0f, 0.0f);

// The ghost girl and her mother share one build: a long dress or gown, arms hanging straight, and black
// hair that falls over the face. `s` scales the girl's 1.3 m to the wanted height.
void ghost(MeshBuilder& b, float height, const Color& dress, float hairLength, bool gownToFloor) {
    const float s = height / 1.3f;
    auto P = [s](float x, float y, float z) { return Vector3(x * s, y * s, z * s); };
    const float hem = gownToFloor ? 0.0f : 0.08f;
    const float slim = gownToFloor ? 0.85f : 1.0f;
    std::vector<ProfilePoint> skirt = {{0, hem}, {0.27f * slim, hem}, {0.25f * slim, 0.28f}, {0.19f * slim, 0.55f},
                                       {0.14f * slim, 0.8f}, {0.12f * slim, 0.9f}, {0.155f * slim, 0.97f},
                                       {0.11f, 1.01f}, {0.04f, 1.03f}, {0, 1.03f}};
    for (auto& p : skirt) p.r *= s, p.y *= s;
    b.add(makeLathe(skirt, 20), glm::scale(glm::mat4(1), Vector3(1, 1, 0.72f)), dress);
    if (!gownToFloor) {  // bare feet under the hem
        b.limb(P(-0.07f, 0.035f, 0.0f), P(-0.07f, 0.12f, 0.0f), 0.03f * s, kDeadSkin);
        b.limb(P(0.07f, 0.035f, 0.0f), P(0.07f, 0.12f, 0.0f), 0.03f * s, kDeadSkin);
        b.ellipsoid(P(-0.07f, 0.018f, 0.04f), P(0.03f, 0.018f, 0.05f), kDeadSkin, 10);
        b.ellipsoid(P(0.07f, 0.018f, 0.04f), P(0.03f, 0.018f, 0.05f), kDeadSkin, 10);
    }
    b.rod(P(0, 0.98f, 0), P(0, 1.1f, 0), 0.035f * s, kDeadSkin);
    // Head, tipped a little forward; hollow black eyes, a long dark mouth.
    const Vector3 head = P(0, 1.17f, 0.005f);
    b.ellipsoid(head, P(0.085f, 0.102f, 0.09f), kDeadSkin, 20);
    for (float x : {-0.036f, 0.036f}) {
        b.ellipsoid(head + P(x, 0.018f, 0.07f), P(0.026f, 0.02f, 0.024f), kHollow, 12);
        b.ellipsoid(head + P(x, 0.032f, 0.066f), P(0.03f, 0.008f, 0.02f), Color(0.3f, 0.28f, 0.32f), 10);  // brow
    }
    b.ellipsoid(head + P(0, -0.055f, 0.074f), P(0.016f, 0.028f, 0.016f), kHollow, 10);
    // Hair: a cap over the back of the head, a sheet down the back, strands over the face.
    b.ellipsoid(head + P(0, 0.02f, -0.022f), P(0.096f, 0.112f, 0.094f), kHair, 20);
    b.ellipsoid(head + P(0, 0.085f, 0.02f), P(0.08f, 0.03f, 0.07f), kHair, 12);
    const float hairBottom = 1.17f - hairLength;
    b.limb(P(-0.05f, 1.15f, -0.07f), P(-0.06f, hairBottom, -0.1f), 0.055f * s, kHair, 10);
    b.limb(P(0.05f, 1.15f, -0.07f), P(0.06f, hairBottom, -0.1f), 0.055f * s, kHair, 10);
    b.limb(P(0, 1.18f, -0.08f), P(0, hairBottom + 0.04f, -0.11f), 0.06f * s, kHair, 10);
    for (float x : {-0.078f, 0.078f})  // falls past the cheeks onto the chest
        b.limb(P(x, 1.24f, 0.03f), P(x * 1.2f, 1.2f - hairLength * 0.7f, 0.06f), 0.022f * s, kHair, 8);
    b.limb(P(0.012f, 1.27f, 0.07f), P(0.02f, 1.1f, 0.098f), 0.014f * s, kHair, 8);  // one strand across the face
    b.limb(P(-0.028f, 1.26f, 0.075f), P(-0.03f, 1.12f, 0.096f), 0.01f * s, kHair, 8);
    // Arms hang straight down, too long, hands open.
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 shoulder = P(side * 0.135f, 0.96f, 0), elbow = P(side * 0.16f, 0.72f, 0.01f);
        const Vector3 wrist = P(side * 0.165f, gownToFloor ? 0.44f : 0.5f, 0.02f);
        b.limb(shoulder, elbow, 0.034f * s, dress, 10);
        b.limb(elbow, wrist, 0.026f * s, kDeadSkin, 10);
        b.ellipsoid(wrist + P(0, -0.045f, 0), P(0.018f, 0.05f, 0.03f), kDeadSkin, 10);
        for (int f = 0; f < 3; ++f)  // fingers
            b.limb(wrist + P(0, -0.07f, -0.015f + f * 0.015f), wrist + P(side * 0.004f, -0.115f, -0.015f + f * 0.015f),
                   0.0065f * s, kDeadSkin, 6);
    }
}

std::shared_ptr<Mesh> ghostGirl() {
    MeshBuilder b;
    ghost(b, 1.3f, Color(0.86f, 0.86f, 0.83f), 0.55f, false);
    return b.takeShared("ghost_girl");
}

std::shared_ptr<Mesh> mother() {
    MeshBuilder b;
    ghost(b, 1.75f, Color(0.58f, 0.58f, 0.56f), 0.7f, true);
    return b.takeShared("mother");
}

std::shared_ptr<Mesh> babyMonster() {
    MeshBuilder b;
    const Color skin(0.5f, 0.53f, 0.52f), darkSkin(0.36f, 0.38f, 0.38f), cloth(0.5f, 0.46f, 0.36f);
    const Color gum(0.35f, 0.05f, 0.06f), tooth(0.8f, 0.76f, 0.62f);
    b.ellipsoid({0, 0.32f, -0.08f}, {0.2f, 0.14f, 0.3f}, skin, 20);                 // body
    b.ellipsoid({0, 0.3f, -0.33f}, {0.19f, 0.15f, 0.17f}, cloth, 16);              // soiled nappy
    b.ellipsoid({0, 0.34f, 0.14f}, {0.11f, 0.1f, 0.1f}, darkSkin, 12);             // neck fold
    // The head is far too big, low and thrust forward.
    const Vector3 head(0, 0.4f, 0.38f);
    b.ellipsoid(head, {0.2f, 0.195f, 0.2f}, skin, 24);
    b.ellipsoid(head + Vector3(0, 0.1f, -0.04f), {0.17f, 0.1f, 0.16f}, darkSkin, 16);  // bulging skull
    for (float x : {-0.075f, 0.075f}) {
        b.ellipsoid(head + Vector3(x, 0.03f, 0.165f), {0.05f, 0.055f, 0.04f}, kHollow, 12);
        b.ellipsoid(head + Vector3(x, 0.085f, 0.16f), {0.06f, 0.014f, 0.035f}, darkSkin, 10);  // brow
        b.ellipsoid({x * 2.5f, 0.42f, 0.36f}, {0.02f, 0.05f, 0.04f}, darkSkin, 10);           // ear
    }
    b.ellipsoid(head + Vector3(0, -0.085f, 0.17f), {0.085f, 0.045f, 0.04f}, gum, 14);  // gaping mouth
    b.ellipsoid(head + Vector3(0, -0.088f, 0.185f), {0.07f, 0.032f, 0.03f}, kHollow, 12);
    for (int t = 0; t < 5; ++t) {
        const float x = -0.05f + t * 0.025f;
        b.limb(head + Vector3(x, -0.05f, 0.19f), head + Vector3(x, -0.075f, 0.2f), 0.007f, tooth, 6);
        b.limb(head + Vector3(x + 0.012f, -0.125f, 0.19f), head + Vector3(x + 0.012f, -0.1f, 0.2f), 0.006f, tooth, 6);
    }
    // Arms reach forward to the floor; legs splay behind with the feet turned back.
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 shoulder(side * 0.15f, 0.36f, 0.1f), elbow(side * 0.26f, 0.2f, 0.26f);
        const Vector3 hand(side * 0.24f, 0.045f, 0.42f);
        b.limb(shoulder, elbow, 0.055f, skin, 10);
        b.limb(elbow, hand, 0.045f, skin, 10);
        b.ellipsoid(hand + Vector3(0, -0.02f, 0.03f), {0.045f, 0.025f, 0.06f}, skin, 10);
        for (int f = 0; f < 4; ++f)
            b.limb(hand + Vector3(side * (-0.03f + f * 0.02f), -0.01f, 0.07f),
                   hand + Vector3(side * (-0.035f + f * 0.022f), -0.015f, 0.11f), 0.009f, darkSkin, 6);
        const Vector3 hip(side * 0.15f, 0.26f, -0.34f), knee(side * 0.26f, 0.075f, -0.2f);
        const Vector3 ankle(side * 0.22f, 0.05f, -0.5f);
        b.limb(hip, knee, 0.07f, skin, 10);
        b.limb(knee, ankle, 0.05f, skin, 10);
        b.ellipsoid(ankle + Vector3(0, -0.01f, -0.04f), {0.04f, 0.035f, 0.06f}, skin, 10);
    }
    return b.takeShared("baby_monster");
}

std::shared_ptr<Mesh> spider() {
    MeshBuilder b;
    const Color body(0.07f, 0.05f, 0.04f), leg(0.1f, 0.08f, 0.06f), mark(0.45f, 0.05f, 0.03f);
    b.ellipsoid({0, 0.05f, -0.055f}, {0.045f, 0.038f, 0.06f}, body, 14);      // abdomen
    b.ellipsoid({0, 0.065f, -0.06f}, {0.015f, 0.008f, 0.03f}, mark, 8);       // red mark on its back
    b.ellipsoid({0, 0.04f, 0.025f}, {0.03f, 0.022f, 0.034f}, body, 12);       // head and thorax
    for (float x : {-0.012f, 0.012f}) b.ellipsoid({x, 0.05f, 0.055f}, Vector3(0.005f), Color(0.3f, 0.02f, 0.02f), 6);
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 4; ++i) {
            const float z = 0.04f - i * 0.017f;
            const float spread = (1.5f - i) * 0.045f;  // front legs reach forward, back legs back
            const Vector3 hip(side * 0.022f, 0.042f, z);
            const Vector3 knee(side * 0.08f, 0.095f, z + spread * 0.8f);
            const Vector3 foot(side * 0.15f, 0.003f, z + spread * 1.6f);
            b.limb(hip, knee, 0.0055f, leg, 6);
            b.limb(knee, foot, 0.0045f, leg, 6);
        }
    return b.takeShared("spider");
}

std::shared_ptr<Mesh> cockroach() {
    MeshBuilder b;
    const Color shell(0.32f, 0.16f, 0.07f), dark(0.15f, 0.08f, 0.04f);
    b.ellipsoid({0, 0.014f, -0.008f}, {0.022f, 0.01f, 0.042f}, shell, 14);
    b.ellipsoid({0, 0.016f, 0.03f}, {0.017f, 0.008f, 0.012f}, dark, 10);   // shield behind the head
    b.ellipsoid({0, 0.011f, 0.043f}, {0.009f, 0.007f, 0.007f}, dark, 8);
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 3; ++i) {
            const float z = 0.02f - i * 0.018f, reach = (1 - i) * 0.016f;
            const Vector3 hip(side * 0.012f, 0.01f, z), knee(side * 0.03f, 0.016f, z + reach * 0.6f);
            b.limb(hip, knee, 0.0016f, dark, 5);
            b.limb(knee, {side * 0.042f, 0.001f, z + reach * 1.2f - 0.004f}, 0.0013f, dark, 5);
        }
        b.limb({side * 0.004f, 0.014f, 0.048f}, {side * 0.022f, 0.02f, 0.058f}, 0.0008f, dark, 4);  // feelers
    }
    return b.takeShared("cockroach");
}

}  // namespace

std::shared_ptr<Mesh> makeFigureMesh(const std::string& name) {
    static const std::map<std::string, std::function<std::shared_ptr<Mesh>()>> makers = {
        {"ghost_girl", ghostGirl}, {"mother", mother}, {"baby_monster", babyMonster}, {"spider", spider},
        {"cockroach", cockroach},
    };
    auto it = makers.find(name);
    return it == makers.end() ? makeJointedFigureMesh(name) : it->second();
}

}  // namespace hex::assets
