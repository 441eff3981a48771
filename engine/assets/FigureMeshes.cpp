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
const Color kGhostSkin(0.74f, 0.77f, 0.77f);
const Color kGhostDress(0.8f, 0.79f, 0.73f);  // off-white gone yellow
const Color kDressShade(0.62f, 0.61f, 0.56f);
const Color kDressHem(0.56f, 0.52f, 0.43f);   // the dirt of the floors she drifts over
const Color kGreySkin(0.5f, 0.52f, 0.5f);
const Color kDeadGrey(0.42f, 0.43f, 0.41f);
const Color kSuit(0.17f, 0.17f, 0.18f);  // black gone grey with dust: the flashlight finds its folds
const Color kShirt(0.7f, 0.68f, 0.62f);
const Color kWaxSkin(0.68f, 0.67f, 0.61f);  // the gaunt man's: waxy, sallow
const Color kWaxShade(0.45f, 0.45f, 0.41f);
const Color kStaringEye(0.7f, 0.68f, 0.6f);
const Color kRag(0.42f, 0.39f, 0.33f);  // sacking and old bandage, pale enough to catch the light
const Color kRagDark(0.25f, 0.22f, 0.18f);
const Color kBone(0.72f, 0.7f, 0.63f);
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

// The mesh grown by `k` about its joint and moved by `shift`: a head made bigger on the same joint.
std::shared_ptr<Mesh> grown(std::shared_ptr<Mesh> mesh, float k, Vector3 shift) {
    for (Vector3& p : mesh->positions) p = p * k + shift;
    return mesh;
}

// ---- Hexmorra: a thin girl of 1.42 m in a long aged nightdress; her feet hang a little under the hem.
// Her skin and dress carry a faint cold light of their own (the prefab's emission); her hair is a part
// of its own, so it stays black. ----

std::shared_ptr<Mesh> hexmorraBody() {
    MeshBuilder b;
    // Narrow shoulders, a chest with nothing to it, a high waist; the skirt falls to the shins, creased,
    // the hem grey with the dirt of the floors and frayed into tatters.
    std::vector<ProfilePoint> skirt = {{0, 0.13f},      {0.212f, 0.13f}, {0.218f, 0.2f},  {0.21f, 0.35f},
                                       {0.185f, 0.55f}, {0.152f, 0.75f}, {0.126f, 0.9f},  {0.13f, 0.98f},
                                       {0.142f, 1.05f}, {0.138f, 1.1f},  {0.09f, 1.14f},  {0.035f, 1.16f},
                                       {0, 1.16f}};
    b.add(makeLathe(skirt, 24), glm::scale(glm::mat4(1), Vector3(1, 1, 0.72f)), kGhostDress);
    std::vector<ProfilePoint> hem = {{0.213f, 0.125f}, {0.219f, 0.2f}, {0.214f, 0.27f}, {0, 0.27f}};
    b.add(makeLathe(hem, 24), glm::scale(glm::mat4(1), Vector3(1.012f, 1, 0.73f)), kDressHem);
    for (int i = 0; i < 9; ++i) {  // folds down the skirt, from the waist to the hem
        const float a = (i / 9.0f) * 6.2832f + 0.3f;
        const Vector3 top(std::sin(a) * 0.12f, 0.86f, std::cos(a) * 0.086f);
        const Vector3 low(std::sin(a) * 0.214f, 0.16f, std::cos(a) * 0.156f);
        b.limb(low, top, 0.016f + 0.006f * (i % 2), kDressShade, 6);
    }
    for (int i = 0; i < 16; ++i) {  // tatters hanging from the hem, no two alike
        const float a = (i / 16.0f) * 6.2832f + 0.1f * std::sin(i * 5.1f);
        const float len = 0.03f + 0.07f * (0.5f + 0.5f * std::sin(i * 2.7f + 1.0f));
        const Vector3 top(std::sin(a) * 0.21f, 0.16f, std::cos(a) * 0.152f);
        const Vector3 end(std::sin(a) * 0.214f, 0.14f - len, std::cos(a) * 0.156f);
        b.limb(top, end, 0.018f - 0.005f * (i % 3), kDressHem, 4);
    }
    // Thin bare shins and feet hanging limp, toes down.
    for (float x : {-0.062f, 0.062f}) {
        b.limb({x, 0.07f, 0.0f}, {x, 0.24f, 0.0f}, 0.024f, kGhostSkin, 8);
        b.ellipsoid({x, 0.045f, 0.035f}, {0.025f, 0.03f, 0.055f}, kGhostSkin, 10);
    }
    b.limb({0, 1.12f, 0}, {0, 1.25f, 0.012f}, 0.03f, kGhostSkin, 10);     // neck, too long
    b.ellipsoid({0, 1.125f, 0.02f}, {0.1f, 0.022f, 0.068f}, kDressShade, 12);  // collar
    for (float x : {-0.055f, 0.055f}) b.ellipsoid({x, 1.1f, 0.075f}, {0.02f, 0.03f, 0.01f}, kGhostSkin, 8);  // collarbones
    return b.takeShared("hexmorra_body");
}

// Her head from the top of the neck: only the skin; the hair is hexmorraHair, on the same joint.
const Vector3 kHexHead(0, 0.075f, 0.015f);

std::shared_ptr<Mesh> hexmorraHead() {
    MeshBuilder b;
    b.ellipsoid(kHexHead, {0.086f, 0.104f, 0.092f}, kGhostSkin, 20);
    b.ellipsoid(kHexHead + Vector3(0, -0.06f, 0.03f), {0.05f, 0.045f, 0.055f}, kGhostSkin, 12);  // a small chin
    return b.takeShared("hexmorra_head");
}

std::shared_ptr<Mesh> hexmorraHair() {
    MeshBuilder b;
    const Vector3 head = kHexHead;
    // The black holes of her eyes and mouth, seen through the parting.
    for (float x : {-0.033f, 0.033f}) b.ellipsoid(head + Vector3(x, 0.014f, 0.075f), {0.022f, 0.018f, 0.02f}, kHollow, 10);
    b.ellipsoid(head + Vector3(0.004f, -0.06f, 0.078f), {0.014f, 0.026f, 0.014f}, kHollow, 8);
    // A cap of hair over the crown, and a thick sheet down the back to the waist.
    b.ellipsoid(head + Vector3(0, 0.02f, -0.016f), {0.097f, 0.112f, 0.098f}, kHair, 20);
    b.ellipsoid(head + Vector3(0, 0.088f, 0.022f), {0.087f, 0.034f, 0.078f}, kHair, 12);
    for (float x : {-0.07f, -0.035f, 0.0f, 0.035f, 0.07f})
        b.limb(head + Vector3(x, 0.05f, -0.075f), head + Vector3(x * 1.4f, -0.56f, -0.12f), 0.036f, kHair, 8);
    // The curtain over the face: strands from the crown, over the brow, hanging straight to the chest;
    // one parting off the middle shows a strip of face, an eye and the corner of the mouth.
    for (int i = 0; i < 15; ++i) {
        const float x = -0.088f + i * 0.0126f;
        if (i == 9 || i == 10) continue;  // the parting
        const float len = 0.34f + 0.07f * std::sin(i * 2.3f) + (std::abs(x) < 0.05f ? 0.06f : 0.0f);
        const float drift = 0.012f * std::sin(i * 1.7f);
        const float sideBack = 0.03f * (std::abs(x) / 0.088f);  // the outer strands lie on the cheeks
        const Vector3 crown = head + Vector3(x * 0.75f, 0.11f, 0.05f);
        const Vector3 brow = head + Vector3(x, 0.045f, 0.112f - sideBack);
        const Vector3 end = head + Vector3(x * 1.25f + drift * 2, -len, 0.1f - sideBack);
        const float r = 0.0058f + 0.0022f * (i % 3);  // thin enough that the pale face shows between
        b.limb(crown, brow, r, kHair, 4);
        b.limb(brow, end, r * 0.9f, kHair, 4);
    }
    // Locks falling over the shoulders in front, thinning as they go.
    for (float side : {-1.0f, 1.0f})
        for (int k = 0; k < 3; ++k) {
            const Vector3 top = head + Vector3(side * (0.078f + 0.01f * k), 0.05f - 0.02f * k, 0.035f - 0.022f * k);
            const Vector3 bend = head + Vector3(side * (0.105f + 0.012f * k), -0.16f, 0.07f - 0.02f * k);
            const Vector3 end = head + Vector3(side * (0.12f + 0.015f * k), -0.4f - 0.05f * ((k + 1) % 3), 0.075f - 0.02f * k);
            b.limb(top, bend, 0.013f - 0.002f * k, kHair, 4);
            b.limb(bend, end, 0.011f - 0.002f * k, kHair, 4);
        }
    return b.takeShared("hexmorra_hair");
}

std::shared_ptr<Mesh> hexmorraArm() {
    MeshBuilder b;
    // Origin at the shoulder; a short puffed sleeve, then a bare arm too long for her, bony at the
    // elbow, long fingers hanging half-open.
    b.ellipsoid({0, -0.035f, 0}, {0.044f, 0.065f, 0.044f}, kGhostDress, 12);
    b.limb({0, -0.05f, 0}, {0.004f, -0.28f, 0.0f}, 0.024f, kGhostSkin, 10);
    b.ellipsoid({0.004f, -0.28f, -0.005f}, {0.024f, 0.026f, 0.024f}, kGhostSkin, 8);
    b.limb({0.004f, -0.28f, 0.0f}, {0.008f, -0.52f, 0.015f}, 0.019f, kGhostSkin, 10);
    hangingHand(b, {0.008f, -0.52f, 0.015f}, 0.058f, 0.14f, 0.006f, kGhostSkin);
    return b.takeShared("hexmorra_arm");
}

// ---- The second stalker: a gaunt man of 1.95 m in a black suit too big for him. ----

std::shared_ptr<Mesh> stalkerBody() {
    MeshBuilder b;
    // Origin on the floor; hips at 0.98, shoulders at 1.58. A narrow chest, the jacket hanging open.
    std::vector<ProfilePoint> jacket = {{0, 0.82f},     {0.17f, 0.82f}, {0.175f, 0.95f}, {0.155f, 1.15f},
                                        {0.165f, 1.4f}, {0.2f, 1.52f},  {0.19f, 1.58f},  {0.08f, 1.63f},
                                        {0.05f, 1.64f}, {0, 1.64f}};
    b.add(makeLathe(jacket, 18), glm::scale(glm::mat4(1), Vector3(1, 1, 0.6f)), kSuit);
    b.bevelBox({-0.045f, 1.24f, 0.07f}, {0.045f, 1.6f, 0.105f}, 0.01f, kShirt);
    b.bevelBox({-0.011f, 1.25f, 0.1f}, {0.011f, 1.57f, 0.113f}, 0.004f, Color(0.15f, 0.045f, 0.045f));  // dark red tie
    for (float x : {-1.0f, 1.0f})  // lapels closing to a V at the one button, over the shirt's edges
        b.limb({x * 0.072f, 1.58f, 0.1f}, {x * 0.012f, 1.24f, 0.112f}, 0.013f, kSuit, 6);
    b.ellipsoid({0, 1.59f, 0.02f}, {0.075f, 0.03f, 0.065f}, kShirt, 12);                        // collar
    b.limb({0, 1.6f, 0.0f}, {0, 1.72f, 0.025f}, 0.036f, kWaxSkin, 10);                           // neck
    b.limb({0, 1.62f, 0.03f}, {0, 1.69f, 0.05f}, 0.012f, kWaxShade, 6);                          // the cords of it
    for (float x : {-0.08f, 0.08f}) b.ellipsoid({x, 1.5f, 0.02f}, {0.09f, 0.05f, 0.08f}, kSuit, 10);  // bony shoulders
    return b.takeShared("stalker_body");
}

std::shared_ptr<Mesh> stalkerLeg() {
    MeshBuilder b;
    // Origin at the hip; thin trouser legs, a bony knee, a long black shoe at the floor (y -0.98).
    b.limb({0, 0, 0}, {0, -0.48f, 0.01f}, 0.058f, kSuit, 10);
    b.limb({0, -0.48f, 0.01f}, {0, -0.92f, -0.01f}, 0.048f, kSuit, 10);
    b.ellipsoid({0, -0.945f, 0.05f}, {0.045f, 0.035f, 0.13f}, Color(0.05f, 0.05f, 0.05f), 12);
    return b.takeShared("stalker_leg");
}

std::shared_ptr<Mesh> stalkerHead() {
    MeshBuilder b;
    // Origin at the top of the neck: a long narrow skull, cheeks sunk under the bones, small pale eyes
    // staring out of deep black sockets, a thin mouth a little open, thin dark hair combed back.
    const Vector3 head(0, 0.11f, 0.02f);
    b.ellipsoid(head, {0.072f, 0.122f, 0.094f}, kWaxSkin, 20);
    b.ellipsoid(head + Vector3(0, -0.09f, 0.028f), {0.048f, 0.052f, 0.06f}, kWaxSkin, 14);  // long jaw
    for (float x : {-0.034f, 0.034f}) {
        b.ellipsoid(head + Vector3(x, 0.022f, 0.079f), {0.025f, 0.02f, 0.02f}, kHollow, 10);
        b.ellipsoid(head + Vector3(x * 1.05f, 0.02f, 0.094f), Vector3(0.0075f), kStaringEye, 8);
        b.ellipsoid(head + Vector3(x * 1.05f, 0.04f, 0.083f), {0.028f, 0.007f, 0.016f}, kWaxShade, 8);  // brow ridge
        b.ellipsoid(head + Vector3(x * 1.75f, -0.045f, 0.058f), {0.016f, 0.038f, 0.028f}, kWaxShade, 8);  // hollow cheek
        b.ellipsoid(head + Vector3(x * 2.1f, 0.0f, -0.01f), {0.012f, 0.03f, 0.02f}, kWaxSkin, 8);        // ear
    }
    b.limb(head + Vector3(0, 0.005f, 0.094f), head + Vector3(0, -0.042f, 0.106f), 0.011f, kWaxSkin, 6);  // nose
    b.ellipsoid(head + Vector3(0, -0.088f, 0.08f), {0.03f, 0.009f, 0.012f}, kHollow, 10);
    b.ellipsoid(head + Vector3(0, -0.078f, 0.082f), {0.032f, 0.005f, 0.012f}, kWaxShade, 8);  // thin upper lip
    b.ellipsoid(head + Vector3(0, 0.05f, -0.018f), {0.076f, 0.088f, 0.088f}, Color(0.09f, 0.085f, 0.08f), 16);  // hair
    return b.takeShared("stalker_head");
}

std::shared_ptr<Mesh> stalkerArm() {
    MeshBuilder b;
    // Origin at the shoulder; sleeves end short of the wrist on an arm too long, grey fingers to mid-thigh.
    b.limb({0, 0, 0}, {0, -0.33f, -0.01f}, 0.048f, kSuit, 10);
    b.limb({0, -0.33f, -0.01f}, {0, -0.6f, 0.02f}, 0.04f, kSuit, 10);
    b.limb({0, -0.58f, 0.02f}, {0, -0.67f, 0.025f}, 0.022f, kWaxSkin, 8);
    hangingHand(b, {0, -0.67f, 0.025f}, 0.075f, 0.19f, 0.008f, kWaxSkin);
    return b.takeShared("stalker_arm");
}

// ---- ThornelMan: a floating figure of rags, 2.1 m, no feet; the rags end in strips over nothing. ----

std::shared_ptr<Mesh> thornelBody() {
    MeshBuilder b;
    // Origin where its feet would be; sloping shoulders, a chest sunk in under the rags, the robe widening
    // below the waist and fraying below 0.5 m.
    std::vector<ProfilePoint> robe = {{0, 0.45f},     {0.25f, 0.45f},  {0.255f, 0.6f},  {0.21f, 0.95f},
                                      {0.17f, 1.15f}, {0.19f, 1.42f},  {0.215f, 1.57f}, {0.16f, 1.69f},
                                      {0.08f, 1.78f}, {0, 1.79f}};
    b.add(makeLathe(robe, 20), glm::scale(glm::mat4(1), Vector3(1, 1, 0.68f)), kRag);
    for (int i = 0; i < 16; ++i) {  // hanging strips of different lengths, some darker
        const float a = (i / 16.0f) * 6.2832f;
        const float len = 0.15f + 0.3f * (0.5f + 0.5f * std::sin(i * 3.7f));
        const Vector3 top(std::sin(a) * 0.22f, 0.62f, std::cos(a) * 0.15f);
        const Vector3 end(std::sin(a) * (0.24f + 0.04f * std::cos(i * 1.3f)), 0.5f - len, std::cos(a) * 0.17f);
        b.limb(top, end, 0.03f - 0.008f * (i % 3), i % 2 ? kRagDark : kRag, 5);
    }
    for (int i = 0; i < 6; ++i) {  // tears and stains down the front, no two alike
        const float y = 0.75f + i * 0.15f + 0.03f * std::sin(i * 2.9f);
        const float x = 0.1f * std::sin(i * 4.3f + 1.0f), tilt = 0.06f * std::sin(i * 1.9f);
        b.limb({x, y, 0.135f}, {x + tilt, y - 0.06f - 0.05f * (i % 2), 0.14f}, 0.006f + 0.004f * (i % 3), kRagDark, 6);
    }
    b.ellipsoid({0, 1.12f, 0}, {0.175f, 0.03f, 0.123f}, kRagDark, 14);  // a cord tied at the waist
    // A mantle over the shoulders that the arms come out from under, its edge torn into short strips.
    b.ellipsoid({0, 1.6f, 0.0f}, {0.3f, 0.13f, 0.18f}, kRag, 18);
    for (int i = 0; i < 14; ++i) {
        const float a = (i / 14.0f) * 6.2832f + 0.15f + 0.12f * std::sin(i * 3.3f);
        const float len = 0.04f + 0.1f * (0.5f + 0.5f * std::sin(i * 4.1f + 0.5f));
        const Vector3 top(std::sin(a) * 0.27f, 1.55f, std::cos(a) * 0.16f);
        b.limb(top, top + Vector3(std::sin(a) * 0.02f, -len, std::cos(a) * 0.01f), 0.012f + 0.005f * (i % 2),
               i % 3 ? kRagDark : kRag, 4);
    }
    return b.takeShared("thornel_body");
}

// Its face from the neck (the hood is thornelHood, on the same joint): long, the colour of old bone,
// the skin shrunk onto the skull; small deep pits for eyes under the hood's brim, a hole for a nose, the
// jaw dropped too far over a row of teeth.
const Vector3 kThornelFace(0, 0.1f, 0.07f);
// A head a size too big for the body under it, sunk a little into the shoulders.
const float kThornelHeadSize = 1.1f;
const Vector3 kThornelHeadShift(0, -0.025f, 0);

std::shared_ptr<Mesh> thornelHead() {
    MeshBuilder b;
    const Vector3 face = kThornelFace;
    b.ellipsoid(face, {0.058f, 0.09f, 0.056f}, kBone, 16);
    b.ellipsoid(face + Vector3(0, -0.085f, 0.005f), {0.04f, 0.045f, 0.045f}, kBone, 12);  // the dropped jaw
    for (float x : {-0.026f, 0.026f}) b.ellipsoid(face + Vector3(x, 0.014f, 0.046f), {0.015f, 0.017f, 0.014f}, kHollow, 10);
    b.ellipsoid(face + Vector3(0, -0.018f, 0.054f), {0.009f, 0.011f, 0.006f}, kHollow, 8);  // no nose, a hole
    b.ellipsoid(face + Vector3(0, -0.068f, 0.042f), {0.027f, 0.03f, 0.016f}, kHollow, 10);  // the mouth hanging open
    for (int t = 0; t < 5; ++t) {
        const float x = -0.018f + t * 0.009f;
        b.limb(face + Vector3(x, -0.043f, 0.052f), face + Vector3(x, -0.053f, 0.054f), 0.0042f, kTooth, 5);
        b.limb(face + Vector3(x, -0.097f, 0.046f), face + Vector3(x, -0.087f, 0.05f), 0.0038f, kTooth, 5);
    }
    return grown(b.takeShared("thornel_head"), kThornelHeadSize, kThornelHeadShift);
}

std::shared_ptr<Mesh> thornelHood() {
    MeshBuilder b;
    // A deep cowl: its back and crown, and round the face an opening of heavy folds that hangs forward
    // over the brow; inside, round the face, the dark.
    const Vector3 face = kThornelFace;
    b.ellipsoid(face + Vector3(0, 0.01f, -0.045f), {0.085f, 0.13f, 0.06f}, kHollow, 14);
    b.ellipsoid({0, 0.13f, -0.05f}, {0.135f, 0.17f, 0.12f}, kRagDark, 18);
    b.ellipsoid({0, 0.18f, -0.12f}, {0.08f, 0.09f, 0.1f}, kRagDark, 12);  // the hood's peak falling back
    b.ellipsoid({0, -0.04f, 0.0f}, {0.15f, 0.06f, 0.12f}, kRag, 14);      // gathered at the neck
    Vector3 prev(0);
    for (int i = 0; i <= 10; ++i) {  // the rim over the head, falling at each side to the gathered neck
        const float a = (-0.55f + 1.1f * i / 10.0f) * 3.14159f;
        const Vector3 p(0.088f * std::sin(a), face.y + 0.01f + 0.135f * std::cos(a), 0.1f + 0.035f * std::cos(a));
        if (i > 0) b.limb(prev, p, 0.032f - 0.006f * std::abs(std::sin(a)), kRag, 6);
        if (i == 0 || i == 10) b.limb(p, {p.x * 1.15f, -0.03f, 0.07f}, 0.026f, kRag, 6);
        prev = p;
    }
    return grown(b.takeShared("thornel_hood"), kThornelHeadSize, kThornelHeadShift);
}

std::shared_ptr<Mesh> thornelArm() {
    MeshBuilder b;
    // Origin at the shoulder: a wide ragged sleeve, a grey forearm of bone, fingers like twigs.
    b.limb({0, 0, 0}, {0, -0.2f, 0.01f}, 0.052f, kRag, 10);
    b.limb({0, -0.2f, 0.01f}, {0, -0.42f, 0.02f}, 0.062f, kRag, 10);
    for (int i = 0; i < 3; ++i)
        b.limb({0, -0.35f, 0.0f}, {0.03f * (i - 1), -0.55f - 0.05f * i, 0.03f * (i - 1)}, 0.025f, kRagDark, 6);
    b.limb({0, -0.4f, 0.02f}, {0, -0.72f, 0.05f}, 0.022f, kBone, 8);
    hangingHand(b, {0, -0.72f, 0.05f}, 0.08f, 0.22f, 0.0075f, kBone, 5);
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
        {"hexmorra_body", hexmorraBody}, {"hexmorra_head", hexmorraHead}, {"hexmorra_hair", hexmorraHair},
        {"hexmorra_arm", hexmorraArm},
        {"stalker_body", stalkerBody},   {"stalker_leg", stalkerLeg},     {"stalker_head", stalkerHead},
        {"stalker_arm", stalkerArm},     {"thornel_body", thornelBody},   {"thornel_head", thornelHead},
        {"thornel_hood", thornelHood},   {"thornel_arm", thornelArm},     {"baby_body", babyBody},         {"baby_head", babyHead},
        {"baby_arm", babyArm},           {"baby_leg", babyLeg},           {"tall_body", tallBody},
        {"tall_leg", tallLeg},           {"tall_head", tallHead},         {"tall_arm", tallArmShort},
        {"tall_arm_long", tallArmLong},
    };
    auto it = makers.find(name);
    return it == makers.end() ? makeFurnitureMesh(name) : it->second();
}

}  // namespace hex::assets
