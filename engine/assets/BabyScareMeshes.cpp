// The props of the baby's scares: the cot's bedding once the baby has left it, and the torn neck under
// a severed baby's head. Origins as the parts they go with (the cot's floor, the head's neck joint).
#include <cmath>
#include <functional>
#include <map>

#include "engine/assets/MeshBuilder.h"
#include "engine/assets/MeshMaker.h"
#include "engine/assets/MeshPlacing.h"

namespace hex::assets {
namespace {

const Color kSheet(0.74f, 0.72f, 0.65f);
const Color kBlanket(0.5f, 0.55f, 0.6f);
const Color kSoiled(0.52f, 0.44f, 0.3f);
const Color kMeat(0.34f, 0.06f, 0.06f);
const Color kClot(0.16f, 0.02f, 0.02f);
const Color kBoneGrey(0.7f, 0.67f, 0.58f);
const Color kSkinGrey(0.5f, 0.52f, 0.5f);

// The cot's sheet, pillow and a blanket kicked down to the foot in a heap; a sunken, soiled hollow in
// the sheet where something lay. In the cot's frame: long side along z, the foot at +z.
std::shared_ptr<Mesh> babyBedBedding() {
    MeshBuilder b;
    b.bevelBox({-0.29f, 0.27f, -0.56f}, {0.29f, 0.37f, 0.56f}, 0.03f, kSheet);
    b.bevelBox({-0.17f, 0.37f, -0.52f}, {0.17f, 0.415f, -0.33f}, 0.02f, shade(kSheet, 1.04f));  // pillow
    b.ellipsoid({0, 0.368f, -0.25f}, {0.06f, 0.004f, 0.05f}, kSoiled, 10);  // where the head lay
    b.ellipsoid({0.02f, 0.369f, -0.02f}, {0.13f, 0.005f, 0.22f}, shade(kSoiled, 0.9f), 14);
    b.ellipsoid({-0.07f, 0.3695f, 0.14f}, {0.05f, 0.004f, 0.07f}, Color(0.3f, 0.08f, 0.06f), 10);  // a dried smear
    // The blanket: rolls and folds of one heavy cloth, higher toward the foot board.
    for (int i = 0; i < 6; ++i) {
        const float z = 0.2f + i * 0.055f;
        const float w = 0.25f - 0.015f * (i % 3);
        const float lift = 0.03f + 0.02f * std::sin(i * 2.3f);
        b.ellipsoid({0.02f * std::sin(i * 1.7f), 0.38f + lift, z}, {w, 0.04f + lift * 0.5f, 0.045f},
                    shade(kBlanket, 0.9f + 0.06f * (i % 2)), 14);
    }
    b.ellipsoid({-0.16f, 0.4f, 0.36f}, {0.08f, 0.05f, 0.12f}, shade(kBlanket, 0.82f), 12);  // a corner hanging
    b.limb({0.2f, 0.39f, 0.3f}, {0.26f, 0.3f, 0.45f}, 0.03f, shade(kBlanket, 0.85f), 8);  // over the rail
    return b.takeShared("baby_bed_bedding");
}

// Under a head whose origin is its neck: torn skin, the meat inside, the end of the spine.
std::shared_ptr<Mesh> babyStump() {
    MeshBuilder b;
    b.ellipsoid({0, -0.01f, 0.05f}, {0.1f, 0.045f, 0.09f}, kMeat, 16);
    b.ellipsoid({0, -0.035f, 0.05f}, {0.075f, 0.03f, 0.07f}, kClot, 12);
    for (int i = 0; i < 9; ++i) {  // flaps of skin torn at different lengths
        const float a = i / 9.0f * 6.2832f;
        const float len = 0.025f + 0.02f * (0.5f + 0.5f * std::sin(i * 3.1f));
        const Vector3 top(std::sin(a) * 0.095f, 0.0f, 0.05f + std::cos(a) * 0.085f);
        b.limb(top, top + Vector3(std::sin(a) * 0.012f, -len, std::cos(a) * 0.012f), 0.014f, kSkinGrey, 5);
    }
    b.limb({0, 0.0f, 0.0f}, {0, -0.05f, -0.005f}, 0.016f, kBoneGrey, 6);  // the spine's end
    return b.takeShared("baby_stump");
}

}  // namespace

std::shared_ptr<Mesh> makeBabyScareMesh(const std::string& name) {
    static const std::map<std::string, std::function<std::shared_ptr<Mesh>()>> makers = {
        {"baby_bed_bedding", babyBedBedding},
        {"baby_stump", babyStump},
    };
    auto it = makers.find(name);
    return it == makers.end() ? nullptr : it->second();
}

}  // namespace hex::assets
