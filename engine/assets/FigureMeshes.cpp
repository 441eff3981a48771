// The jointed figures: each body comes apart at the neck, shoulders and hips so its clips can swing
// the parts. Every part has its origin on its joint (a body part on the floor under the figure), hangs
// or reaches from there, faces +z; sizes in metres.
#include <cmath>
#include <functional>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/MeshBuilder.h"
#include "engine/assets/MeshMaker.h"

namespace hex::assets {
namespace {

const Color kHair(0.035f, 0.032f, 0.03f);
const Color kHollow(0.01f, 0.008f, 0.008f);
const Color kGhostSkin(0.7f, 0.73f, 0.72f);
const Color kGhostDress(0.76f, 0.74f, 0.66f);  // off-white gone yellow
const Color kDressShade(0.6f, 0.58f, 0.5f);
const Color kGreySkin(0.5f, 0.52f, 0.5f);
const Color kDeadGrey(0.42f, 0.43f, 0.41f);
const Color kSuit(0.08f, 0.08f, 0.085f);
const Color kRag(0.2f, 0.18f, 0.15f);
const Color kRagDark(0.11f, 0.1f, 0.085f);
const Color kTallSkin(0.34f, 0.36f, 0.36f);  // colder and darker than the baby's, so the two never read as one
const Color kTallShade(0.25f, 0.27f, 0.27f);
const Color kTooth(0.72f, 0.68f, 0.55f);
const Color kGum(0.32f, 0.05f, 0.06f);

// A hand hanging from `wrist`: palm and `fingers` long thin fingers, tips `reach` below the wrist.
void hangingHand(MeshBuilder& b, Vector3 wrist, float width, float reach, float fingerRadius, const Color& skin,
                 int fingers = 4) {
    b.ellipsoid(wrist + Vector3(0, -reach * 0.3f, 0), Vector3(width * 0.35f, reach * 0.32f, width * 0.55f), skin, 10);
    for (int f = 0; f < fingers; ++f) {
        const float z = (f - (fingers - 1) * 0.5f) * width * 0.3f;
        b.limb(wrist + Vector3(0, -reach * 0.5f, z), wrist + Vector3(0.004f, -reach, z * 1.15f), fingerRadius, skin, 6);
    }
}

// ---- Hexmorra: a thin girl of 1.42 m in a long aged dress; her feet hang a little under the hem. ----

std::shared_ptr<Mesh> hexmorraBody() {
    MeshBuilder b;
    // A high waist, a skirt that flares and falls to the shins, creased into folds.
    std::vector<ProfilePoint> skirt = {{0, 0.16f},     {0.25f, 0.16f}, {0.245f, 0.2f}, {0.22f, 0.4f},
                                       {0.18f, 0.62f}, {0.13f, 0.84f}, {0.115f, 0.94f}, {0.15f, 1.02f},
                                       {0.16f, 1.08f}, {0.1f, 1.13f},  {0.03f, 1.15f}, {0, 1.15f}};
    b.add(makeLathe(skirt, 22), glm::scale(glm::mat4(1), Vector3(1, 1, 0.74f)), kGhostDress);
    for (int i = 0; i < 7; ++i) {  // folds down the skirt
        const float a = (i / 7.0f) * 6.2832f + 0.3f;
        const Vector3 top(std::sin(a) * 0.12f, 0.86f, std::cos(a) * 0.085f);
        const Vector3 hem(std::sin(a) * 0.235f, 0.2f, std::cos(a) * 0.175f);
        b.limb(hem, top, 0.018f, kDressShade, 6);
    }
    // Thin bare shins and feet hanging limp, toes down.
    for (float x : {-0.065f, 0.065f}) {
        b.limb({x, 0.07f, 0.0f}, {x, 0.22f, 0.0f}, 0.026f, kGhostSkin, 8);
        b.ellipsoid({x, 0.045f, 0.035f}, {0.026f, 0.03f, 0.055f}, kGhostSkin, 10);
    }
    b.limb({0, 1.12f, 0}, {0, 1.25f, 0.01f}, 0.032f, kGhostSkin, 10);  // neck
    b.ellipsoid({0, 1.11f, 0.02f}, {0.11f, 0.025f, 0.07f}, kDressShade, 12);  // collar
    return b.takeShared("hexmorra_body");
}

std::shared_ptr<Mesh> hexmorraHead() {
    MeshBuilder b;
    // Origin at the top of the neck; the head hangs forward, the face all but hidden by black hair.
    const Vector3 head(0, 0.07f, 0.015f);
    b.ellipsoid(head, {0.082f, 0.1f, 0.088f}, kGhostSkin, 20);
    for (float x : {-0.033f, 0.033f}) b.ellipsoid(head + Vector3(x, 0.012f, 0.07f), {0.022f, 0.017f, 0.02f}, kHollow, 10);
    b.ellipsoid(head + Vector3(0, -0.055f, 0.072f), {0.013f, 0.022f, 0.014f}, kHollow, 8);
    b.ellipsoid(head + Vector3(0, 0.022f, -0.02f), {0.094f, 0.108f, 0.094f}, kHair, 20);
    b.ellipsoid(head + Vector3(0, 0.085f, 0.025f), {0.084f, 0.032f, 0.074f}, kHair, 12);
    // A curtain of strands over the face, to the chest; a sheet down the back to the waist.
    for (int i = 0; i < 7; ++i) {
        const float x = -0.066f + i * 0.022f;
        const float len = 0.3f + 0.05f * std::sin(i * 2.3f);
        const float r = i == 3 ? 0.009f : 0.014f;  // a parting where the mouth shows through
        b.limb(head + Vector3(x * 0.8f, 0.1f, 0.06f), head + Vector3(x * 1.15f, -len, 0.1f + 0.01f * (i % 2)), r,
               kHair, 6);
    }
    for (float x : {-0.06f, 0.0f, 0.06f})
        b.limb(head + Vector3(x, 0.06f, -0.07f), head + Vector3(x * 1.3f, -0.5f, -0.1f), 0.045f, kHair, 8);
    return b.takeShared("hexmorra_head");
}

std::shared_ptr<Mesh> hexmorraArm() {
    MeshBuilder b;
    // Origin at the shoulder; a short puffed sleeve, then a bare arm too long for her, fingers curled in.
    b.ellipsoid({0, -0.035f, 0}, {0.045f, 0.06f, 0.045f}, kDressShade, 12);
    b.limb({0, -0.05f, 0}, {0.004f, -0.27f, 0.0f}, 0.026f, kGhostSkin, 10);
    b.limb({0.004f, -0.27f, 0.0f}, {0.008f, -0.5f, 0.015f}, 0.021f, kGhostSkin, 10);
    hangingHand(b, {0.008f, -0.5f, 0.015f}, 0.06f, 0.12f, 0.0065f, kGhostSkin);
    return b.takeShared("hexmorra_arm");
}

// ---- The second stalker: a gaunt man of 1.95 m in a black suit too big for him. ----

std::shared_ptr<Mesh> stalkerBody() {
    MeshBuilder b;
    // Origin on the floor; hips at 0.98, shoulders at 1.58. A narrow chest, the jacket hanging open.
    std::vector<ProfilePoint> jacket = {{0, 0.82f},     {0.17f, 0.82f}, {0.175f, 0.95f}, {0.16f, 1.15f},
                                        {0.17f, 1.4f},  {0.2f, 1.52f},  {0.19f, 1.58f},  {0.08f, 1.63f},
                                        {0.05f, 1.64f}, {0, 1.64f}};
    b.add(makeLathe(jacket, 18), glm::scale(glm::mat4(1), Vector3(1, 1, 0.6f)), kSuit);
    b.bevelBox({-0.045f, 1.18f, 0.07f}, {0.045f, 1.6f, 0.105f}, 0.01f, Color(0.55f, 0.53f, 0.48f));  // grey shirt
    b.bevelBox({-0.014f, 1.2f, 0.1f}, {0.014f, 1.57f, 0.115f}, 0.004f, Color(0.18f, 0.05f, 0.05f));  // dark red tie
    b.ellipsoid({0, 1.59f, 0.02f}, {0.075f, 0.03f, 0.065f}, Color(0.55f, 0.53f, 0.48f), 12);       // collar
    b.limb({0, 1.6f, 0.0f}, {0, 1.72f, 0.025f}, 0.038f, kDeadGrey, 10);                              // neck
    for (float x : {-0.08f, 0.08f}) b.ellipsoid({x, 1.5f, 0.02f}, {0.09f, 0.05f, 0.08f}, kSuit, 10);  // bony shoulders
    return b.takeShared("stalker_body");
}

std::shared_ptr<Mesh> stalkerLeg() {
    MeshBuilder b;
    // Origin at the hip; thin trouser legs, a bony knee, a long black shoe at the floor (y -0.98).
    b.limb({0, 0, 0}, {0, -0.48f, 0.01f}, 0.058f, kSuit, 10);
    b.limb({0, -0.48f, 0.01f}, {0, -0.92f, -0.01f}, 0.048f, kSuit, 10);
    b.ellipsoid({0, -0.945f, 0.05f}, {0.045f, 0.035f, 0.13f}, Color(0.03f, 0.03f, 0.03f), 12);
    return b.takeShared("stalker_leg");
}

std::shared_ptr<Mesh> stalkerHead() {
    MeshBuilder b;
    // Origin at the top of the neck: a long narrow skull, sunken cheeks, deep black sockets, a lipless
    // grin, thin grey hair combed back.
    const Vector3 head(0, 0.11f, 0.02f);
    b.ellipsoid(head, {0.075f, 0.12f, 0.095f}, kDeadGrey, 20);
    b.ellipsoid(head + Vector3(0, -0.085f, 0.03f), {0.05f, 0.05f, 0.06f}, kDeadGrey, 14);  // long jaw
    for (float x : {-0.034f, 0.034f}) {
        b.ellipsoid(head + Vector3(x, 0.02f, 0.08f), {0.026f, 0.022f, 0.02f}, kHollow, 10);
        b.ellipsoid(head + Vector3(x * 1.9f, -0.04f, 0.05f), {0.018f, 0.04f, 0.03f}, Color(0.28f, 0.29f, 0.28f), 8);
        b.ellipsoid(head + Vector3(x * 2.2f, 0.0f, -0.01f), {0.012f, 0.03f, 0.02f}, kDeadGrey, 8);  // ear
    }
    b.limb(head + Vector3(0, 0.0f, 0.094f), head + Vector3(0, -0.04f, 0.105f), 0.012f, kDeadGrey, 6);  // nose
    b.ellipsoid(head + Vector3(0, -0.085f, 0.083f), {0.036f, 0.008f, 0.01f}, kHollow, 10);
    b.ellipsoid(head + Vector3(0, 0.045f, -0.015f), {0.078f, 0.09f, 0.09f}, Color(0.2f, 0.2f, 0.19f), 16);  // hair
    return b.takeShared("stalker_head");
}

std::shared_ptr<Mesh> stalkerArm() {
    MeshBuilder b;
    // Origin at the shoulder; sleeves end short of the wrist on an arm too long, grey fingers to mid-thigh.
    b.limb({0, 0, 0}, {0, -0.33f, -0.01f}, 0.048f, kSuit, 10);
    b.limb({0, -0.33f, -0.01f}, {0, -0.6f, 0.02f}, 0.04f, kSuit, 10);
    b.limb({0, -0.58f, 0.02f}, {0, -0.67f, 0.025f}, 0.022f, kDeadGrey, 8);
    hangingHand(b, {0, -0.67f, 0.025f}, 0.075f, 0.17f, 0.008f, kDeadGrey);
    return b.takeShared("stalker_arm");
}

// ---- ThornelMan: a floating figure of rags, 2.1 m, no feet; the rags end in strips over nothing. ----

std::shared_ptr<Mesh> thornelBody() {
    MeshBuilder b;
    // Origin where its feet would be; the robe narrows from the shoulders and frays below 0.5 m.
    std::vector<ProfilePoint> robe = {{0, 0.45f},     {0.24f, 0.45f}, {0.25f, 0.6f},  {0.22f, 1.0f}, {0.2f, 1.4f},
                                      {0.23f, 1.62f}, {0.21f, 1.72f}, {0.09f, 1.79f}, {0, 1.8f}};
    b.add(makeLathe(robe, 18), glm::scale(glm::mat4(1), Vector3(1, 1, 0.7f)), kRag);
    for (int i = 0; i < 14; ++i) {  // hanging strips of different lengths, some darker
        const float a = (i / 14.0f) * 6.2832f;
        const float len = 0.15f + 0.28f * (0.5f + 0.5f * std::sin(i * 3.7f));
        const Vector3 top(std::sin(a) * 0.21f, 0.62f, std::cos(a) * 0.15f);
        const Vector3 end(std::sin(a) * (0.23f + 0.04f * std::cos(i * 1.3f)), 0.5f - len, std::cos(a) * 0.17f);
        b.limb(top, end, 0.03f - 0.008f * (i % 3), i % 2 ? kRagDark : kRag, 6);
    }
    for (int i = 0; i < 5; ++i) {  // tears across the chest
        const float y = 0.9f + i * 0.15f;
        b.limb({-0.12f + 0.05f * i, y, 0.14f}, {-0.02f + 0.04f * i, y - 0.12f, 0.15f}, 0.012f, kRagDark, 6);
    }
    return b.takeShared("thornel_body");
}

std::shared_ptr<Mesh> thornelHead() {
    MeshBuilder b;
    // Origin at the neck: a deep hood, inside it a grey face with no eyes but two dark pits.
    b.ellipsoid({0, 0.13f, -0.02f}, {0.13f, 0.16f, 0.14f}, kRagDark, 18);
    b.ellipsoid({0, 0.2f, -0.09f}, {0.08f, 0.1f, 0.1f}, kRagDark, 12);  // the hood's peak falling back
    const Vector3 face(0, 0.1f, 0.07f);
    b.ellipsoid(face, {0.07f, 0.095f, 0.06f}, kDeadGrey, 16);
    for (float x : {-0.028f, 0.028f}) b.ellipsoid(face + Vector3(x, 0.02f, 0.045f), {0.02f, 0.024f, 0.02f}, kHollow, 10);
    b.ellipsoid(face + Vector3(0, -0.05f, 0.05f), {0.024f, 0.03f, 0.015f}, kHollow, 10);
    return b.takeShared("thornel_head");
}

std::shared_ptr<Mesh> thornelArm() {
    MeshBuilder b;
    // Origin at the shoulder: a wide ragged sleeve, a grey forearm of bone, fingers like twigs.
    b.limb({0, 0, 0}, {0, -0.4f, 0.02f}, 0.07f, kRag, 10);
    for (int i = 0; i < 3; ++i)
        b.limb({0, -0.35f, 0.0f}, {0.03f * (i - 1), -0.55f - 0.05f * i, 0.03f * (i - 1)}, 0.025f, kRagDark, 6);
    b.limb({0, -0.4f, 0.02f}, {0, -0.72f, 0.05f}, 0.022f, kDeadGrey, 8);
    hangingHand(b, {0, -0.72f, 0.05f}, 0.08f, 0.22f, 0.0075f, kDeadGrey, 5);
    return b.takeShared("thornel_arm");
}

// ---- The baby monster: a pale baby the size of a dog, on all fours, head far too big. ----

std::shared_ptr<Mesh> babyBody() {
    MeshBuilder b;
    // Origin on the floor under the belly; shoulders at z 0.1, hips at z -0.34.
    const Color nappy(0.5f, 0.46f, 0.36f);
    b.ellipsoid({0, 0.32f, -0.08f}, {0.2f, 0.14f, 0.3f}, kGreySkin, 20);
    b.ellipsoid({0, 0.3f, -0.33f}, {0.19f, 0.15f, 0.17f}, nappy, 16);
    b.ellipsoid({0, 0.31f, -0.33f}, {0.12f, 0.09f, 0.185f}, Color(0.36f, 0.3f, 0.18f), 12);  // the stain
    b.ellipsoid({0, 0.34f, 0.14f}, {0.11f, 0.1f, 0.1f}, kDeadGrey, 12);  // neck fold
    for (int i = 0; i < 3; ++i)  // ribs showing on the flank
        for (float x : {-0.18f, 0.18f}) b.ellipsoid({x, 0.3f, 0.02f - i * 0.07f}, {0.03f, 0.08f, 0.012f}, kDeadGrey, 8);
    return b.takeShared("baby_body");
}

std::shared_ptr<Mesh> babyHead() {
    MeshBuilder b;
    // Origin at the neck; the head thrust forward, a gaping mouth of small teeth.
    const Vector3 head(0, 0.04f, 0.2f);
    b.ellipsoid(head, {0.2f, 0.195f, 0.2f}, kGreySkin, 24);
    b.ellipsoid(head + Vector3(0, 0.1f, -0.04f), {0.17f, 0.1f, 0.16f}, kDeadGrey, 16);
    for (float x : {-0.075f, 0.075f}) {
        b.ellipsoid(head + Vector3(x, 0.03f, 0.165f), {0.05f, 0.055f, 0.04f}, kHollow, 12);
        b.ellipsoid(head + Vector3(x, 0.085f, 0.16f), {0.06f, 0.014f, 0.035f}, kDeadGrey, 10);
        b.ellipsoid(head + Vector3(x * 2.6f, 0.02f, -0.02f), {0.02f, 0.05f, 0.04f}, kDeadGrey, 10);
    }
    b.ellipsoid(head + Vector3(0, -0.085f, 0.17f), {0.085f, 0.045f, 0.04f}, kGum, 14);
    b.ellipsoid(head + Vector3(0, -0.088f, 0.185f), {0.07f, 0.032f, 0.03f}, kHollow, 12);
    for (int t = 0; t < 5; ++t) {
        const float x = -0.05f + t * 0.025f;
        b.limb(head + Vector3(x, -0.05f, 0.19f), head + Vector3(x, -0.075f, 0.2f), 0.007f, kTooth, 6);
        b.limb(head + Vector3(x + 0.012f, -0.125f, 0.19f), head + Vector3(x + 0.012f, -0.1f, 0.2f), 0.006f, kTooth, 6);
    }
    return b.takeShared("baby_head");
}

std::shared_ptr<Mesh> babyArm() {
    MeshBuilder b;
    // Origin at the shoulder (0.36 over the floor); reaches forward and down to a flat hand on the floor.
    const Vector3 elbow(0.06f, -0.16f, 0.14f), hand(0.05f, -0.315f, 0.3f);
    b.limb({0, 0, 0}, elbow, 0.055f, kGreySkin, 10);
    b.limb(elbow, hand, 0.045f, kGreySkin, 10);
    b.ellipsoid(hand + Vector3(0, -0.02f, 0.03f), {0.045f, 0.025f, 0.06f}, kGreySkin, 10);
    for (int f = 0; f < 4; ++f)
        b.limb(hand + Vector3(-0.03f + f * 0.02f, -0.01f, 0.07f), hand + Vector3(-0.035f + f * 0.022f, -0.015f, 0.11f),
               0.009f, kDeadGrey, 6);
    return b.takeShared("baby_arm");
}

std::shared_ptr<Mesh> babyLeg() {
    MeshBuilder b;
    // Origin at the hip (0.26 over the floor): a fat thigh bent under, the foot turned back.
    const Vector3 knee(0.1f, -0.185f, 0.13f), ankle(0.07f, -0.21f, -0.16f);
    b.limb({0, 0, 0}, knee, 0.07f, kGreySkin, 10);
    b.limb(knee, ankle, 0.05f, kGreySkin, 10);
    b.ellipsoid(ankle + Vector3(0, -0.01f, -0.04f), {0.04f, 0.035f, 0.06f}, kGreySkin, 10);
    return b.takeShared("baby_leg");
}

// ---- The tall one: 2.1 m stooped, grey, the right arm reaching past its knee. ----

std::shared_ptr<Mesh> tallBody() {
    MeshBuilder b;
    // Origin on the floor; hips at 1.15, a long hunched chest, shoulders at 1.9 pushed forward.
    b.ellipsoid({0, 1.2f, 0}, {0.16f, 0.12f, 0.11f}, kTallShade, 14);  // pelvis
    b.limb({0, 1.22f, 0}, {0, 1.55f, 0.03f}, 0.1f, kTallSkin, 12);     // belly, thin as a waist
    b.ellipsoid({0, 1.7f, 0.06f}, {0.18f, 0.25f, 0.11f}, kTallSkin, 18);  // chest, long and flat
    for (int i = 0; i < 4; ++i)  // ribs
        b.ellipsoid({0, 1.6f + i * 0.055f, 0.15f}, {0.17f - i * 0.01f, 0.012f, 0.03f}, kTallShade, 10);
    b.ellipsoid({0, 1.84f, -0.04f}, {0.18f, 0.1f, 0.12f}, kTallShade, 14);  // hunched back
    b.limb({0, 1.84f, 0.04f}, {0, 1.92f, 0.15f}, 0.05f, kTallSkin, 10);    // neck thrust forward
    b.ellipsoid({0, 1.2f, 0.01f}, {0.17f, 0.08f, 0.12f}, kRagDark, 12);    // a rag at the hips
    return b.takeShared("tall_body");
}

std::shared_ptr<Mesh> tallLeg() {
    MeshBuilder b;
    // Origin at the hip: thin long legs, knees bent a little forward, long bare feet.
    b.limb({0, 0, 0}, {0, -0.56f, 0.06f}, 0.06f, kTallSkin, 10);
    b.limb({0, -0.56f, 0.06f}, {0, -1.1f, -0.02f}, 0.045f, kTallSkin, 10);
    b.ellipsoid({0, -1.125f, 0.06f}, {0.05f, 0.028f, 0.13f}, kTallSkin, 10);
    for (int t = 0; t < 4; ++t)
        b.limb({-0.03f + t * 0.02f, -1.13f, 0.15f}, {-0.035f + t * 0.023f, -1.14f, 0.2f}, 0.009f, kTallShade, 6);
    return b.takeShared("tall_leg");
}

std::shared_ptr<Mesh> tallHead() {
    MeshBuilder b;
    // Origin at the neck: a bald skull, no nose, a mouth split wide with teeth.
    const Vector3 head(0, 0.1f, 0.06f);
    b.ellipsoid(head, {0.1f, 0.125f, 0.12f}, kTallSkin, 20);
    for (float x : {-0.04f, 0.04f}) b.ellipsoid(head + Vector3(x, 0.03f, 0.1f), {0.028f, 0.024f, 0.024f}, kHollow, 10);
    b.ellipsoid(head + Vector3(0, -0.06f, 0.095f), {0.07f, 0.03f, 0.03f}, kGum, 12);
    b.ellipsoid(head + Vector3(0, -0.06f, 0.108f), {0.06f, 0.018f, 0.02f}, kHollow, 10);
    for (int t = 0; t < 6; ++t) {
        const float x = -0.05f + t * 0.02f;
        b.limb(head + Vector3(x, -0.04f, 0.115f), head + Vector3(x, -0.058f, 0.12f), 0.0055f, kTooth, 6);
    }
    return b.takeShared("tall_head");
}

// One arm of the tall one; `length` is shoulder to fingertip. The long one has claws.
void tallArm(MeshBuilder& b, float length, bool claws) {
    const float upper = length * 0.38f, fore = length * 0.36f;
    b.ellipsoid({0, -0.05f, 0}, {0.055f, 0.08f, 0.06f}, kTallShade, 10);  // a knob of bone, not a ball
    b.limb({0, 0, 0}, {0, -upper, 0.02f}, 0.048f, kTallSkin, 10);
    b.ellipsoid({0, -upper, 0.02f}, Vector3(0.055f), kTallShade, 10);  // bony elbow
    b.limb({0, -upper, 0.02f}, {0, -upper - fore, 0.04f}, 0.037f, kTallSkin, 10);
    const Vector3 wrist(0, -upper - fore, 0.04f);
    const float hand = length - upper - fore;
    b.ellipsoid(wrist + Vector3(0, -hand * 0.25f, 0), {0.03f, hand * 0.28f, 0.055f}, kTallSkin, 10);
    for (int f = 0; f < 4; ++f) {
        const float z = -0.04f + f * 0.027f;
        const Vector3 knuckle = wrist + Vector3(0, -hand * 0.45f, z);
        const Vector3 tip = wrist + Vector3(0.01f, -hand * 0.92f, z * 1.2f + 0.015f);
        b.limb(knuckle, tip, 0.01f, kTallSkin, 6);
        if (claws) b.limb(tip, tip + Vector3(0, -hand * 0.1f, 0.02f), 0.006f, Color(0.2f, 0.17f, 0.12f), 5);
    }
}

std::shared_ptr<Mesh> tallArmShort() {
    MeshBuilder b;
    tallArm(b, 0.95f, false);
    return b.takeShared("tall_arm");
}

std::shared_ptr<Mesh> tallArmLong() {
    MeshBuilder b;
    tallArm(b, 1.55f, true);
    return b.takeShared("tall_arm_long");
}

}  // namespace

std::shared_ptr<Mesh> makeJointedFigureMesh(const std::string& name) {
    static const std::map<std::string, std::function<std::shared_ptr<Mesh>()>> makers = {
        {"hexmorra_body", hexmorraBody}, {"hexmorra_head", hexmorraHead}, {"hexmorra_arm", hexmorraArm},
        {"stalker_body", stalkerBody},   {"stalker_leg", stalkerLeg},     {"stalker_head", stalkerHead},
        {"stalker_arm", stalkerArm},     {"thornel_body", thornelBody},   {"thornel_head", thornelHead},
        {"thornel_arm", thornelArm},     {"baby_body", babyBody},         {"baby_head", babyHead},
        {"baby_arm", babyArm},           {"baby_leg", babyLeg},           {"tall_body", tallBody},
        {"tall_leg", tallLeg},           {"tall_head", tallHead},         {"tall_arm", tallArmShort},
        {"tall_arm_long", tallArmLong},
    };
    auto it = makers.find(name);
    return it == makers.end() ? makeFurnitureMesh(name) : it->second();
}

}  // namespace hex::assets
