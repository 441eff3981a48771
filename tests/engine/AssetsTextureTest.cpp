// Named textures: sizes, content, determinism, seams, overlays, the plate's steps, stand-ins, PNG output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "engine/assets/AssetNames.h"
#include "engine/assets/PngWriter.h"
#include "engine/assets/TextureMaker.h"
#include "engine/core/Engine.h"
#include "tests/support/Only.h"
#include "PngReading.h"

using namespace hex;
using namespace hex::assets;

namespace {

// Texels are four bytes each, stored row after row, so with a width of 64 texel (8, 0) starts at
// byte 32. The cast widens y before the multiplication. Nothing here checks the range, so callers
// must keep x and y inside the picture. Row 0 is the bottom row, as the PNG test below relies on.
const uint8_t* texel(const Texture& t, int x, int y) { return &t.pixels[(static_cast<size_t>(y) * t.width + x) * 4]; }

// Sums the absolute differences of all four channels, alpha included, so the result runs from 0
// for equal texels to 4 * 255 = 1020.
int diff(const uint8_t* a, const uint8_t* b) {
    int d = 0;
    for (int k = 0; k < 4; ++k) d += std::abs(a[k] - b[k]);
    return d;
}

// Mean change between column x0 and x1 (or rows), over the whole edge.
double columnStep(const Texture& t, int x0, int x1) {
    double sum = 0;
    for (int y = 0; y < t.height; ++y) sum += diff(texel(t, x0, y), texel(t, x1, y));
    return sum / t.height;
}
double rowStep(const Texture& t, int y0, int y1) {
    double sum = 0;
    for (int x = 0; x < t.width; ++x) sum += diff(texel(t, x, y0), texel(t, x, y1));
    return sum / t.width;
}

class EveryTexture : public ::testing::TestWithParam<TextureName> {};

TEST_P(EveryTexture, HasTheListedSizeAndRealContent) {
    const TextureName& entry = GetParam();
    auto t = makeTexture(entry.name);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name, entry.name);
    ASSERT_EQ(t->width, entry.width);
    ASSERT_EQ(t->height, entry.height);
    ASSERT_EQ(t->pixels.size(), static_cast<size_t>(t->width) * t->height * 4);
    EXPECT_EQ(t->repeat, entry.seamless);

    // The four bytes are copied into one integer just to count distinct values, so the machine's
    // byte order makes no difference.
    std::set<uint32_t> colours;
    int transparent = 0, opaque = 0;
    for (size_t i = 0; i < t->pixels.size(); i += 4) {
        uint32_t c;
        std::memcpy(&c, &t->pixels[i], 4);
        colours.insert(c);
        transparent += t->pixels[i + 3] == 0;
        opaque += t->pixels[i + 3] == 255;
    }
    if (std::string(entry.name) != "white") {
        EXPECT_GT(colours.size(), 16u) << "flat picture";
    }
    const int total = t->width * t->height;
    // A fully clear texel counts twice here, once as alpha 0 and once as not opaque, and a
    // half-clear one counts once. For a 64 by 64 picture total / 20 is 204, so 103 fully clear
    // texels are enough, or 205 partly clear ones.
    if (entry.alpha) {
        EXPECT_GT(transparent + (total - opaque), total / 20) << "overlay without see-through parts";
        EXPECT_LT(transparent, total) << "nothing visible";
    } else {
        EXPECT_EQ(opaque, total) << "holes in an opaque picture";
    }
}

TEST_P(EveryTexture, SameNameGivesTheSameTexels) {
    // Both textures are built separately and compared byte by byte, so a generator that carried
    // random state over from the first call to the second would fail here.
    auto a = makeTexture(GetParam().name), b = makeTexture(GetParam().name);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->pixels == b->pixels);
}

// Only the surfaces made to tile: a picture drawn once (or a tiny swatch) has no seam to test.
bool tiles(const TextureName& e) { return e.seamless && e.width >= 8; }

class TiledTexture : public ::testing::TestWithParam<TextureName> {};

TEST_P(TiledTexture, MeetsItsOppositeEdgeSmoothly) {
    const TextureName& entry = GetParam();
    auto t = makeTexture(entry.name);
    ASSERT_NE(t, nullptr);
    // Across the seam the picture may change no more than it does between neighbours inside it.
    double inside = 0;
    // There are width - 1 pairs of neighbouring columns, hence the divisor below. Column 0 has no
    // left neighbour inside the picture; its step from the last column is the seam itself.
    for (int x = 1; x < t->width; ++x) inside += columnStep(*t, x - 1, x);
    inside /= t->width - 1;
    // The seam is judged against the picture's own roughness: an inside average of 3 allows a seam
    // of 3 * 2 + 4 = 10. The constant keeps a nearly flat picture, whose average is close to 0,
    // from failing on rounding.
    EXPECT_LE(columnStep(*t, t->width - 1, 0), inside * 2.0 + 4.0) << "seam between left and right";
    double insideRows = 0;
    for (int y = 1; y < t->height; ++y) insideRows += rowStep(*t, y - 1, y);
    insideRows /= t->height - 1;
    EXPECT_LE(rowStep(*t, t->height - 1, 0), insideRows * 2.0 + 4.0) << "seam between top and bottom";
}

// GoogleTest accepts only letters, digits and underscores in parameter names, so "keyplate:3" has
// to become "keyplate_3". Names must also stay unique after the change, so two entries may not
// differ only in a colon and an underscore.
std::string textureTestName(const ::testing::TestParamInfo<TextureName>& info) {
    std::string n = info.param.name;
    for (char& c : n)
        if (c == ':') c = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Names, EveryTexture, ::testing::ValuesIn(kTextureNames), textureTestName);
INSTANTIATE_TEST_SUITE_P(Names, TiledTexture, ::testing::ValuesIn(hex::test::only(kTextureNames, tiles)), textureTestName);

// Returns the highest alpha in a rectangle given as fractions of the picture, with the upper
// bounds excluded. A result of 0 therefore proves that the whole area is clear, while a high
// result needs just one strong texel. At a width of 64, 0.95 to 1.0 covers columns 60 to 63.
int alphaIn(const Texture& t, float u0, float v0, float u1, float v1) {
    int maxA = 0;
    for (int y = static_cast<int>(v0 * t.height); y < static_cast<int>(v1 * t.height); ++y)
        for (int x = static_cast<int>(u0 * t.width); x < static_cast<int>(u1 * t.width); ++x)
            maxA = std::max(maxA, static_cast<int>(texel(t, x, y)[3]));
    return maxA;
}

TEST(AssetsOverlays, BloodAndBiteAreClearInTheMiddleAndRedAtTheEdges) {
    for (const char* name : {"blood_overlay", "bite_overlay"}) {
        SCOPED_TRACE(name);
        auto t = makeTexture(name);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(alphaIn(*t, 0.3f, 0.3f, 0.7f, 0.7f), 0) << "the view must stay clear";
        EXPECT_GT(alphaIn(*t, 0.0f, 0.0f, 0.05f, 1.0f), 150);
        EXPECT_GT(alphaIn(*t, 0.95f, 0.0f, 1.0f, 1.0f), 150);
        const uint8_t* corner = texel(*t, 1, 1);
        EXPECT_GT(corner[0], corner[1] + 30) << "edges should be red";
    }
}

TEST(AssetsKeyPlate, EachFoundPieceLightsMoreOfTheKey) {
    // Counts texels whose red, green and blue all fall within the gold limits, so the test
    // measures lit area and not the position of the pieces.
    auto lit = [](const Texture& t) {
        int n = 0;
        for (size_t i = 0; i < t.pixels.size(); i += 4)
            n += t.pixels[i] > 180 && t.pixels[i + 1] > 120 && t.pixels[i + 2] < 150;  // gold
        return n;
    };
    // Starting at -1 lets the plate with no pieces pass with a count of 0. From then on each plate
    // needs strictly more gold than the one before it.
    int before = -1;
    for (int found = 0; found <= 8; ++found) {
        auto t = makeTexture("keyplate:" + std::to_string(found));
        ASSERT_NE(t, nullptr) << found;
        const int now = lit(*t);
        EXPECT_GT(now, before) << found << " pieces";
        before = now;
    }
}

TEST(AssetsKeyPlate, SpeakerStatesDiffer) {
    auto on = makeTexture("speaker_on"), off = makeTexture("speaker_off");
    ASSERT_TRUE(on && off);
    EXPECT_FALSE(on->pixels == off->pixels);
}

TEST(AssetsStandIn, UnknownNamesGiveTheCheckerAndOneLogLineEach) {
    Engine engine;
    engine.log().setEcho(false);
    // The plate takes 0 to 8 pieces, so 9 is one past the end, and the upper-case entry shows that
    // names are matched by case.
    for (const char* bad : {"no_such_texture", "", "keyplate:9", "keyplate:", "WOOD_FLOOR"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(makeTexture(bad), nullptr);
        // One engine serves the whole loop and its problem count keeps growing, so the starting
        // value has to be read again for each name.
        const int before = engine.log().problems();
        auto t = engine.assets().find<Texture>(bad);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(engine.log().problems(), before + 1);
        ASSERT_EQ(t->width, 64);
        ASSERT_EQ(t->height, 64);
        // Texel (0, 0) must be magenta and the one eight columns along black, which tells the
        // checker from a single flat colour.
        const uint8_t* a = texel(*t, 0, 0);
        const uint8_t* b = texel(*t, 8, 0);
        EXPECT_EQ(a[0], 255);
        EXPECT_EQ(a[1], 0);
        EXPECT_EQ(a[2], 255);
        EXPECT_EQ(b[0] + b[1] + b[2], 0);
        EXPECT_EQ(engine.assets().find<Texture>(bad), t);  // kept: no second line
        EXPECT_EQ(engine.log().problems(), before + 1);
    }
    EXPECT_NE(engine.assets().find<Texture>("wood_floor"), nullptr);
}

TEST(AssetsPng, TextureRoundTripsWithTheTopRowFirst) {
    Texture t;
    // 130 * 140 * 4 is 72,800 bytes, more than the 65,535 that one stored deflate block can hold,
    // so an encoder using such blocks has to split the data.
    t.width = 130;
    t.height = 140;
    t.pixels.resize(static_cast<size_t>(t.width) * t.height * 4);
    // With i * 7 alone the bytes would repeat every 256, and rows 32 apart (32 * 520 = 65 * 256
    // bytes) would be equal. The i / 1000 term shifts the pattern so that a misplaced row shows.
    for (size_t i = 0; i < t.pixels.size(); ++i) t.pixels[i] = static_cast<uint8_t>(i * 7 + i / 1000);
    int w = 0, h = 0;
    const auto back = hextest::decodePng(encodePng(t), w, h);
    ASSERT_EQ(w, t.width);
    ASSERT_EQ(h, t.height);
    ASSERT_EQ(back.size(), t.pixels.size());
    for (int row = 0; row < h; ++row) {
        // PNG rows run from top to bottom while texture row 0 is the bottom, so file row 0 must
        // match texture row 139.
        const int textureRow = h - 1 - row;
        ASSERT_EQ(std::memcmp(&back[static_cast<size_t>(row) * w * 4], texel(t, 0, textureRow), w * 4), 0) << row;
    }
}

TEST(AssetsPng, ShortPixelDataWritesBlackInsteadOfReadingPastTheEnd) {
    Texture t;
    t.width = 4;
    t.height = 4;
    // Ten bytes cover two and a half texels of the 64 bytes that a 4 by 4 picture needs.
    t.pixels.assign(10, 200);
    int w = 0, h = 0;
    const auto back = hextest::decodePng(encodePng(t), w, h);
    ASSERT_EQ(back.size(), 4u * 4u * 4u);
    // File row 3 starts at texel 3 * 4 = 12, and byte 12 * 4 + 1 is that texel's green, which
    // comes from the ten bytes supplied. Byte 0 belongs to texture row 3, far beyond them.
    EXPECT_EQ(back[12 * 4 + 1], 200) << "the texture's first texel, in the file's last row";
    EXPECT_EQ(back[0], 0) << "padded with black";
}

}  // namespace
