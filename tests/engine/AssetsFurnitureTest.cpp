// The furniture's building blocks and materials: bevelled boxes, meshes made to a size named in
// their name, and textures that keep to the house's dull palette.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "engine/assets/MeshBuilder.h"
#include "engine/assets/MeshMaker.h"
#include "engine/assets/TextureMaker.h"

using namespace hex;
using namespace hex::assets;

namespace {

TEST(AssetsBevelBox, CutsEveryEdgeAndCornerAndKeepsItsBounds) {
    const Vector3 lo(-0.3f, 0.0f, -0.1f), hi(0.5f, 0.2f, 0.15f);
    const Mesh m = makeBevelBox(lo, hi, 0.02f);
    EXPECT_EQ(m.indices.size() / 3, 44u);  // 6 faces and 12 edge strips of two triangles, 8 corners
    EXPECT_NEAR(glm::length(m.boundsMin() - lo), 0.0f, 1e-6f);
    EXPECT_NEAR(glm::length(m.boundsMax() - hi), 0.0f, 1e-6f);
    // Facing directions: 6 along the axes, 12 between two of them, 8 between three.
    std::set<std::tuple<int, int, int>> facings;
    for (const Vector3& n : m.normals)
        facings.insert({static_cast<int>(std::lround(n.x * 10)), static_cast<int>(std::lround(n.y * 10)),
                        static_cast<int>(std::lround(n.z * 10))});
    EXPECT_EQ(facings.size(), 26u);
    // Uvs are the position in metres across the face, so a texture keeps its scale on any box.
    for (size_t i = 0; i < m.positions.size(); ++i)
        if (std::abs(m.normals[i].z) > 0.99f) {
            EXPECT_EQ(m.uvs[i], Vector2(m.positions[i].x, m.positions[i].y));
        }
}

TEST(AssetsBevelBox, ABevelTooLargeForAThinBoardIsClampedAndNoneGivesAPlainBox) {
    const Mesh thin = makeBevelBox({0, 0, 0}, {1, 1, 0.01f}, 0.2f);
    for (const Vector3& p : thin.positions) {
        ASSERT_GE(p.z, -1e-6f);
        ASSERT_LE(p.z, 0.01f + 1e-6f);
    }
    // The front face keeps almost all of its size: the bevel shrank to under half the thickness.
    float frontMaxX = 0;
    for (size_t i = 0; i < thin.positions.size(); ++i)
        if (thin.normals[i].z > 0.99f) frontMaxX = std::max(frontMaxX, thin.positions[i].x);
    EXPECT_GT(frontMaxX, 0.99f);
    EXPECT_EQ(makeBevelBox({0, 0, 0}, {1, 1, 1}, 0).indices.size() / 3, 12u);
}

struct SizedCase {
    const char* name;
    bool made;
    Vector3 size;  // of the front part, where it matters
};

TEST(AssetsFurnitureMeshes, PartsAreMadeToTheSizeTheirNameGivesAndBadSizesAreRefused) {
    const SizedCase cases[] = {
        {"drawer:0.96x0.25x0.44", true, {0.96f, 0.25f, 0.44f}},
        {"drawer:0.3x0.1x0.2", true, {0.3f, 0.1f, 0.2f}},
        {"cabinet_door_cream:0.6x0.64x1", true, {0.6f, 0.64f, 0.02f}},
        {"cabinet_door_cream:0.6x0.64x-1", true, {0.6f, 0.64f, 0.02f}},
        {"glass_door:0.6x1.78x1", true, {0.6f, 1.78f, 0.025f}},
        {"drawer:0.96x0.25", false, {}},
        {"drawer:0.96x0.25x0.44x2", false, {}},
        {"drawer:wide", false, {}},
        {"drawer:0.96x-0.25x0.44", false, {}},
        {"drawer:", false, {}},
        {"cabinet_door_cream:0.6x0.64x2", false, {}},
        {"glass_door:0.6x1.78x0", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = makeMesh(c.name);
        ASSERT_EQ(m != nullptr, c.made);
        if (!c.made) continue;
        EXPECT_EQ(m->name, c.name);
        const Vector3 size = m->boundsMax() - m->boundsMin();
        EXPECT_NEAR(size.x, c.size.x, 0.01f);
        EXPECT_NEAR(size.y, c.size.y, 0.01f);
        // Knobs and handles stand out of the front; drawers reach back by their depth.
        EXPECT_GE(size.z, c.size.z - 0.005f);
        EXPECT_LE(size.z, c.size.z + 0.07f);
    }
}

TEST(AssetsFurnitureMeshes, DoorsHangToTheSideTheirNameSaysFromAHingeOnTheOrigin) {
    for (const auto& [name, side] : {std::pair{"cabinet_door_cream:0.5x0.6x1", 1.0f},
                                     std::pair{"cabinet_door_cream:0.5x0.6x-1", -1.0f},
                                     std::pair{"glass_door:0.5x1.2x1", 1.0f}, std::pair{"glass_door:0.5x1.2x-1", -1.0f}}) {
        SCOPED_TRACE(name);
        auto m = makeMesh(name);
        ASSERT_NE(m, nullptr);
        const float nearEdge = side > 0 ? m->boundsMin().x : -m->boundsMax().x;
        const float farEdge = side > 0 ? m->boundsMax().x : -m->boundsMin().x;
        EXPECT_NEAR(nearEdge, 0.0f, 0.01f) << "hinge edge on x = 0";
        EXPECT_NEAR(farEdge, 0.5f, 0.01f);
    }
}

TEST(AssetsFurnitureTextures, KeepToTheDullAgedPalette) {
    // No pure white and no saturated colour on a surface: every texel stays below near-white and
    // its channels stay close together, whatever the tint a mesh puts over it.
    for (const char* name : {"aged_wood", "fabric", "mattress", "painted_metal", "enamel"}) {
        SCOPED_TRACE(name);
        auto t = makeTexture(name);
        ASSERT_NE(t, nullptr);
        int brightest = 0, mostChroma = 0;
        for (size_t i = 0; i < t->pixels.size(); i += 4) {
            const int r = t->pixels[i], g = t->pixels[i + 1], b = t->pixels[i + 2];
            brightest = std::max({brightest, r, g, b});
            mostChroma = std::max(mostChroma, std::max({r, g, b}) - std::min({r, g, b}));
        }
        EXPECT_LT(brightest, 215);
        EXPECT_LT(mostChroma, 90);
        EXPECT_GT(brightest, 100) << "mid-toned, so a tint can still darken it";
    }
}

}  // namespace
