// Named meshes: well-formed data, outward normals and winding, sizes, orientation, stand-ins.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/AssetNames.h"
#include "engine/assets/MeshMaker.h"
#include "engine/core/Engine.h"
#include "tests/support/Only.h"

using namespace hex;
using namespace hex::assets;

namespace {

// Checks the meshes that makeMesh builds from names, first with rules that hold for any name, then
// with figures for particular ones. The parameterized suites take their names from allMeshNames;
// the signed-volume check runs on the subset that isClosed accepts. Between them they tie three
// things together: vertex normals against triangle winding, winding against the outside of the
// solid, and extents against expected sizes. The last test goes through an Engine instead, to see
// what its asset lookup returns when makeMesh yields null.
constexpr float kPi = 3.14159265f;

// Volume enclosed, counted positive when the triangles face outward in our left-handed winding
// (outward normal = cross(c - a, b - a)).
double enclosedVolume(const Mesh& m) {
    // Sums signed tetrahedra, one per triangle, each with its apex at the origin. On a closed
    // surface the parts outside the solid cancel, so the mesh may lie anywhere relative to the
    // origin. The order c, b follows the winding rule; swapping them would flip the sign of the
    // result.
    double v = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vector3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
        v += glm::dot(a, glm::cross(c, b));
    }
    return v / 6.0;
}

std::vector<std::string> allMeshNames() {
    std::vector<std::string> names;
    for (const auto& e : kMeshNames) names.push_back(e.name);
    for (const char* p : {"cylinder:3", "cylinder:64", "cone:5", "sphere:4", "sphere:48", "capsule:6", "stairs:1",
                          "stairs:12"})
        names.push_back(p);
    return names;
}

// Matches by prefix, so "cylinder:3" takes the flag of the "cylinder" entry. The first matching
// entry wins, so a table name that begins with an earlier, shorter one would get that one's flag.
// A name without a match counts as open and stays out of the volume suite.
bool isClosed(const std::string& name) {
    for (const auto& e : kMeshNames)
        if (name.rfind(e.name, 0) == 0) return e.closed;
    return false;
}

class EveryMesh : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryMesh, IsWellFormedWithUnitNormalsAndIndicesInRange) {
    auto m = makeMesh(GetParam());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->name, GetParam());
    // The assertions from here on stop the test at once, as later loops and the bounds make sense
    // only for non-empty, equally long arrays.
    ASSERT_FALSE(m->positions.empty());
    ASSERT_EQ(m->normals.size(), m->positions.size());
    ASSERT_EQ(m->uvs.size(), m->positions.size());
    // Vertex colours are optional, but when present there must be one per vertex.
    ASSERT_TRUE(m->colors.empty() || m->colors.size() == m->positions.size());
    ASSERT_FALSE(m->indices.empty());
    ASSERT_EQ(m->indices.size() % 3, 0u);
    for (uint32_t i : m->indices) ASSERT_LT(i, m->positions.size());
    for (const Vector3& n : m->normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
    for (const Vector3& p : m->positions) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    const Vector3 size = m->boundsMax() - m->boundsMin();
    // Adding the three extents lets a flat mesh pass with one of them zero, while a mesh collapsed
    // to a point fails.
    EXPECT_GT(size.x + size.y + size.z, 0.01f);
}

TEST_P(EveryMesh, TrianglesWindCounterClockwiseSeenFromTheSideTheirNormalsFace) {
    auto m = makeMesh(GetParam());
    ASSERT_NE(m, nullptr);
    int wrong = 0, slivers = 0;
    for (size_t i = 0; i < m->indices.size(); i += 3) {
        const uint32_t a = m->indices[i], b = m->indices[i + 1], c = m->indices[i + 2];
        // The length of this cross product is twice the triangle's area, so a near-zero length
        // marks a sliver.
        const Vector3 face = glm::cross(m->positions[c] - m->positions[a], m->positions[b] - m->positions[a]);
        if (glm::length(face) < 1e-12f) ++slivers;
        // Summing the three vertex normals gives an average direction, which suits smooth shading
        // where no single normal matches the face. A triangle with no area gives zero and counts
        // as wrong too.
        wrong += glm::dot(face, m->normals[a] + m->normals[b] + m->normals[c]) <= 0;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(slivers, 0);
}

// Only closed shapes enclose a volume: an open surface has no inside to face away from.
class ClosedMesh : public ::testing::TestWithParam<std::string> {};

TEST_P(ClosedMesh, FacesOutward) {
    auto m = makeMesh(GetParam());
    ASSERT_NE(m, nullptr);
    EXPECT_GT(enclosedVolume(*m), 0.0) << "inside out";
}

TEST_P(EveryMesh, SameNameGivesTheSameData) {
    auto a = makeMesh(GetParam()), b = makeMesh(GetParam());
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->positions == b->positions);
    EXPECT_TRUE(a->indices == b->indices);
    EXPECT_TRUE(a->colors == b->colors);
}

// GoogleTest allows only letters, digits and underscores in these names, so "cylinder:3" becomes
// "cylinder_3". Two parameters must not map to the same result.
std::string meshTestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string n = info.param;
    for (char& c : n)
        if (c == ':') c = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Names, EveryMesh, ::testing::ValuesIn(allMeshNames()), meshTestName);
INSTANTIATE_TEST_SUITE_P(Names, ClosedMesh, ::testing::ValuesIn(hex::test::only(allMeshNames(), isClosed)), meshTestName);

struct PrimitiveCase {
    const char* name;
    double volume;
    double tolerance;  // relative; the round ones are polygons
    Vector3 lo, hi;
};

TEST(AssetsPrimitives, VolumesAndBoundsMatchTheirUnitSizes) {
    // With n steps, step i is i/n high and 1/n deep, so stairs fill (n + 1) / 2n of the unit cube:
    // 13/24 for 12 steps, and 9/16 for the plain name, which matches 8. The capsule is a cylinder
    // of height 1 plus a sphere of radius 0.5, hence y from -1 to 1.
    const PrimitiveCase cases[] = {
        {"box", 1.0, 1e-5, Vector3(-0.5f), Vector3(0.5f)},
        {"sphere", 4.0 / 3.0 * kPi * 0.125, 0.03, Vector3(-0.5f), Vector3(0.5f)},
        {"sphere:64", 4.0 / 3.0 * kPi * 0.125, 0.005, Vector3(-0.5f), Vector3(0.5f)},
        {"cylinder", kPi * 0.25, 0.02, Vector3(-0.5f), Vector3(0.5f)},
        {"cone", kPi * 0.25 / 3.0, 0.02, Vector3(-0.5f), Vector3(0.5f)},
        {"capsule", kPi * 0.25 + 4.0 / 3.0 * kPi * 0.125, 0.03, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {"stairs:1", 1.0, 1e-5, {-0.5f, 0, 0}, {0.5f, 1, 1}},
        {"stairs", 9.0 / 16.0, 1e-5, {-0.5f, 0, 0}, {0.5f, 1, 1}},
        {"stairs:12", 13.0 / 24.0, 1e-5, {-0.5f, 0, 0}, {0.5f, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = makeMesh(c.name);
        ASSERT_NE(m, nullptr);
        EXPECT_NEAR(enclosedVolume(*m), c.volume, c.volume * c.tolerance);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(m->boundsMin()[k], c.lo[k], 0.01f) << "axis " << k;
            EXPECT_NEAR(m->boundsMax()[k], c.hi[k], 0.01f) << "axis " << k;
        }
    }
}

// Catches a mesh whose normals and winding are both flipped, which the winding test alone would
// accept. It needs convex shapes, whose centre lies behind every face.
TEST(AssetsPrimitives, ConvexShapesHaveEveryNormalPointingAwayFromTheCentre) {
    for (const char* name : {"box", "sphere", "cylinder", "cone", "capsule", "cylinder:3", "sphere:4"}) {
        SCOPED_TRACE(name);
        auto m = makeMesh(name);
        ASSERT_NE(m, nullptr);
        const Vector3 centre = (m->boundsMin() + m->boundsMax()) * 0.5f;
        for (size_t i = 0; i < m->positions.size(); ++i)
            ASSERT_GT(glm::dot(m->normals[i], m->positions[i] - centre), 0.0f) << "vertex " << i;
    }
}

TEST(AssetsPrimitives, FlatSquaresFaceTheirStatedWay) {
    auto plane = makeMesh("plane"), quad = makeMesh("quad");
    ASSERT_TRUE(plane && quad);
    for (const Vector3& n : plane->normals) EXPECT_EQ(n, Vector3(0, 1, 0));
    for (const Vector3& n : quad->normals) EXPECT_EQ(n, Vector3(0, 0, -1));
    // The texture reads the right way round: u grows to +x, v grows up.
    for (size_t i = 0; i < quad->positions.size(); ++i) {
        // Positions run from -0.5 to 0.5, so the shift by half maps the left edge to u = 0 and the
        // right edge to u = 1.
        EXPECT_FLOAT_EQ(quad->uvs[i].x, quad->positions[i].x + 0.5f);
        EXPECT_FLOAT_EQ(quad->uvs[i].y, quad->positions[i].y + 0.5f);
    }
}

struct FigureCase {
    const char* name;
    Vector3 size;       // x, y, z extent
    Vector3 tolerance;
};

TEST(AssetsFigures, StandOnTheFloorAtTheirStatedSizes) {
    const FigureCase cases[] = {
        {"ghost_girl", {0.5f, 1.3f, 0.4f}, {0.15f, 0.05f, 0.15f}},
        {"mother", {0.6f, 1.75f, 0.5f}, {0.2f, 0.07f, 0.2f}},
        {"baby_monster", {0.6f, 0.6f, 1.2f}, {0.15f, 0.05f, 0.08f}},
        {"spider", {0.3f, 0.1f, 0.3f}, {0.03f, 0.04f, 0.08f}},
        {"cockroach", {0.08f, 0.03f, 0.1f}, {0.02f, 0.02f, 0.02f}},
        {"baby_bed", {0.65f, 0.93f, 1.2f}, {0.02f, 0.02f, 0.02f}},  // finials on the posts
        {"wardrobe", {1.21f, 2.2f, 0.845f}, {0.01f, 0.01f, 0.01f}},  // with its cornice; hollow, the doors apart
        {"bed", {1.0f, 1.2f, 2.0f}, {0.02f, 0.02f, 0.02f}},  // finials on the head posts
        {"table", {1.2f, 0.75f, 0.8f}, {0.01f, 0.01f, 0.01f}},
        {"chair", {0.45f, 0.95f, 0.49f}, {0.01f, 0.01f, 0.01f}},  // the back leans out
        {"shelf", {0.94f, 1.84f, 0.33f}, {0.01f, 0.01f, 0.01f}},  // with its cornice
        {"safe", {0.63f, 0.7f, 0.6f}, {0.01f, 0.01f, 0.01f}},  // hinges stand out
        {"sofa", {2.0f, 0.88f, 0.89f}, {0.02f, 0.02f, 0.02f}},
        {"chest_of_drawers", {1.04f, 0.935f, 0.52f}, {0.01f, 0.01f, 0.01f}},
        {"door", {0.9f, 2.0f, 0.2f}, {0.01f, 0.01f, 0.05f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = makeMesh(c.name);
        ASSERT_NE(m, nullptr);
        EXPECT_NEAR(m->boundsMin().y, 0.0f, 0.01f) << "should stand on y = 0";
        const Vector3 size = m->boundsMax() - m->boundsMin();
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(size[k], c.size[k], c.tolerance[k]) << "axis " << k;
        // The eye test below indexes colours by vertex number and relies on this.
        EXPECT_EQ(m->colors.size(), m->positions.size()) << "figures carry vertex colours";
    }
}

TEST(AssetsFigures, FacesLookTowardPlusZ) {
    // The black eye hollows sit on the front of each face.
    for (const char* name : {"ghost_girl", "mother", "baby_monster"}) {
        SCOPED_TRACE(name);
        auto m = makeMesh(name);
        ASSERT_NE(m, nullptr);
        double eyeZ = 0, eyeY = 0;
        int eyes = 0;
        for (size_t i = 0; i < m->positions.size(); ++i)
            if (m->colors[i] == Color(0, 0, 0)) {
                eyeZ += m->positions[i].z;
                eyeY += m->positions[i].y;
                ++eyes;
            }
        // Guards the divisions below against a face with no pure black vertices.
        ASSERT_GT(eyes, 0);
        const Vector3 lo = m->boundsMin(), hi = m->boundsMax();
        // The mean eye position must lie beyond the middle by a tenth of the depth, about 0.12 for
        // a baby_monster 1.2 deep.
        EXPECT_GT(eyeZ / eyes, (lo.z + hi.z) * 0.5f + (hi.z - lo.z) * 0.1f);
        EXPECT_GT(eyeY / eyes, lo.y + (hi.y - lo.y) * 0.5f) << "eyes in the upper half";
    }
}

TEST(AssetsFigures, TheMotherIsTallerThanHerDaughter) {
    auto girl = makeMesh("ghost_girl"), mum = makeMesh("mother");
    ASSERT_TRUE(girl && mum);
    // The size table already implies this margin: 1.75 - 0.07 against 1.3 + 0.05 leaves 0.33, or
    // 0.31 after the floor tolerances.
    EXPECT_GT(mum->boundsMax().y, girl->boundsMax().y + 0.3f);
}

TEST(AssetsMeshStandIn, UnknownAndMalformedNamesGiveASmallBoxAndOneLogLineEach) {
    Engine engine;
    engine.log().setEcho(false);
    for (const char* bad : {"no_such_mesh", "", "Box", "cylinder:2", "cylinder:999", "cylinder:ab", "cylinder:",
                            "sphere:3", "stairs:0", "stairs:65", "stairs:-3", "cylinderx", "ghost_girl:2"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(makeMesh(bad), nullptr);
        // One engine serves all the names and its count keeps growing, so each round compares with
        // its own starting value.
        const int before = engine.log().problems();
        auto m = engine.assets().find<Mesh>(bad);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(engine.log().problems(), before + 1);
        EXPECT_FALSE(m->indices.empty());
        const Vector3 size = m->boundsMax() - m->boundsMin();
        EXPECT_NEAR(size.x, 0.25f, 1e-4f);
        EXPECT_NEAR(size.y, 0.25f, 1e-4f);
        EXPECT_EQ(engine.assets().find<Mesh>(bad), m);
        EXPECT_EQ(engine.log().problems(), before + 1) << "logged twice";
    }
    auto good = engine.assets().find<Mesh>("cylinder:12");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->name, "cylinder:12");
}

}  // namespace
