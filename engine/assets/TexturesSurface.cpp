// The house's tiled surfaces. Every noise here repeats on whole periods of the texture, so the
// images tile without a seam; every per-cell random draw is keyed by the wrapped cell index.
#include <cmath>
#include <functional>
#include <map>

#include "engine/assets/Painter.h"
#include "engine/assets/ProceduralNoise.h"
#include "engine/assets/TextureMaker.h"

namespace hex::assets {
namespace {

// Distance in texels from (u, v) to the nearest line of a grid with `cells` cells across `size` texels.
float gridDistance(float t, int cells, int size) {
    const float f = fract(t * cells);
    return std::min(f, 1.0f - f) * static_cast<float>(size) / cells;
}

// Where a recipe reads the noise of its family: the variants of one family share their fields, made
// once, and each looks at them from its own offset, so their stains differ but cost nothing more.
struct Offset {
    float u, v;
    explicit Offset(uint32_t seed) : u(hashUnit(static_cast<int32_t>(seed), 1, 7)), v(hashUnit(static_cast<int32_t>(seed), 2, 7)) {}
};

// Dark blotches where low noise crosses a threshold: the dirt, damp and old stains of the house.
float grime(const SampledField& f, float u, float v, float threshold) {
    return smooth01(threshold, threshold + 0.18f, f.at(u, v));
}

std::shared_ptr<Texture> woodFloor() {
    const int S = 256, rows = 6;
    Painter p(S, S);
    const SampledField grain = fbmField(64, 256, 100, 3, 4, 48), wearF = fbmField(32, 32, 21, 3, 2);
    const SampledField dirt = fbmField(64, 64, 33, 4, 4), fibres = latticeField(256, 64, 105);
    p.each([&](float u, float v, Color& c) {
        const int row = static_cast<int>(v * rows);
        const float joint = hashUnit(row, 7, 11);
        const float along = fract(u - joint);  // one butt joint per row, boards run the whole width
        const int board = row;
        const float tone = hashUnit(board, 3, 12);
        // Grain runs along the plank: stretched noise with bands, shifted for every board.
        const float g = grain.at(u + tone * 0.37f, v + tone * 0.05f);
        const float rings = 0.5f + 0.5f * std::sin((g * 18.0f + tone * 6.0f) * 3.14159f);
        const float fine = fibres.at(u + tone * 0.5f, v);
        Color base = mix(rgb(58, 40, 27), rgb(100, 72, 48), tone);
        base = mix(base, scaled(base, 0.62f), rings * 0.55f);
        base = scaled(base, 0.88f + 0.2f * fine);
        // Worn pale path and dark stains.
        const float wear = wearF.at(u, v);
        base = mix(base, rgb(130, 100, 72), smooth01(0.55f, 0.75f, wear) * 0.35f);
        base = mix(base, rgb(28, 16, 10), grime(dirt, u, v, 0.62f) * 0.7f);
        // Gaps between rows and at the board ends.
        const float gapV = gridDistance(v, rows, S);
        const float gapU = std::min(along, 1.0f - along) * S;
        const float gap = 1.0f - smooth01(0.4f, 1.8f, std::min(gapV, gapU));
        base = mix(base, rgb(12, 7, 4), gap * 0.9f);
        // Edge shading of each board.
        base = scaled(base, 0.8f + 0.2f * smooth01(0.0f, 6.0f, gapV));
        c = Color(base.r, base.g, base.b, 1);
    });
    return p.toTexture("wood_floor", true);
}

// Damask motif in a unit cell: a pointed oval with a ring and a bud, mirrored left-right.
float damask(float x, float y) {
    x = std::abs(x - 0.5f);
    y = y - 0.5f;
    const float oval = std::abs(dist2d(x * 1.6f, y) - 0.32f);
    const float ring = std::abs(dist2d(x * 2.2f, y * 1.4f) - 0.15f);
    const float bud = dist2d(x * 2.0f, y + 0.05f) - 0.06f;
    const float stem = std::max(std::abs(x) - 0.012f, std::abs(y + 0.25f) - 0.12f);
    const float leaf = std::abs(dist2d(x - 0.2f, (y - 0.2f) * 1.7f) - 0.07f);
    float d = std::min({oval, ring, std::max(bud, -1.0f), stem, leaf});
    return 1.0f - smooth01(0.012f, 0.03f, d);
}

// A sprig of three petals and a leaf pair: the small floral print of bedrooms.
float sprig(float x, float y) {
    x -= 0.5f;
    y -= 0.5f;
    float d = 1.0f;
    for (int k = 0; k < 3; ++k) {
        const float a = 1.57f + (k - 1) * 0.9f;
        d = std::min(d, dist2d(x - 0.12f * std::cos(a), (y - 0.12f * std::sin(a)) * 1.4f) - 0.06f);
    }
    d = std::min(d, std::abs(dist2d(x + 0.08f, y + 0.12f) - 0.08f) - 0.008f);  // a curled stem
    return 1.0f - smooth01(0.0f, 0.02f, d);
}

// A small diamond with a dot: the nursery's print, once pastel.
float diamondDot(float x, float y) {
    const float d = std::abs(x - 0.5f) + std::abs(y - 0.5f);
    return std::max(1.0f - smooth01(0.13f, 0.16f, d), 1.0f - smooth01(0.03f, 0.05f, dist2d(x, y)));
}

enum class Motif { Damask, Stripe, Sprig, Diamond };

// A wallpaper: ground and print colours, the motif and its density, and where age has got at it.
struct PaperRecipe {
    const char* name;
    Motif motif;
    float cells;  // motifs (or stripe pairs) across the texture
    Color ground, print, stain;
    float print_strength, age, damp;
    uint32_t seed;
};

const PaperRecipe kPapers[] = {
    // Sitting room and study: the green damask, gone to olive and brown.
    {"wallpaper", Motif::Damask, 4, rgb(70, 74, 56), rgb(120, 112, 80), rgb(96, 78, 42), 0.5f, 0.5f, 0.45f, 41},
    // The halls: nicotine stripes, the pale ones yellowed darkest where hands went.
    {"wallpaper_stripe", Motif::Stripe, 6, rgb(104, 92, 64), rgb(78, 62, 44), rgb(92, 70, 36), 0.55f, 0.6f, 0.4f, 141},
    // Bedrooms and the dining room: a faded rose sprig on dusty pink-beige.
    {"wallpaper_floral", Motif::Sprig, 10, rgb(112, 94, 84), rgb(96, 62, 56), rgb(96, 74, 46), 0.35f, 0.55f, 0.5f, 241},
    // The nursery: pale blue diamonds, foxed and water-marked.
    {"wallpaper_nursery", Motif::Diamond, 8, rgb(96, 104, 104), rgb(130, 128, 110), rgb(104, 88, 56), 0.5f, 0.5f, 0.55f, 341},
};

float motifAt(Motif m, float u, float v, float cells) {
    switch (m) {
        case Motif::Damask: {
            const int row = static_cast<int>(v * cells);
            return damask(fract(u * cells + (row % 2) * 0.5f), fract(v * cells));
        }
        case Motif::Stripe: {
            // A broad stripe, a narrow one, and a hairline between.
            const float f = fract(u * cells + 0.25f);  // no stripe edge on the texture's own edge
            const float broad = smooth01(0.0f, 0.02f, f) * (1.0f - smooth01(0.42f, 0.44f, f));
            const float hair = 1.0f - smooth01(0.0f, 0.012f, std::abs(f - 0.7f));
            return std::max(broad, hair * 0.8f);
        }
        case Motif::Sprig: {
            const int row = static_cast<int>(v * cells);
            return sprig(fract(u * cells + (row % 2) * 0.5f), fract(v * cells));
        }
        case Motif::Diamond: {
            const int row = static_cast<int>(v * cells);
            return diamondDot(fract(u * cells + (row % 2) * 0.5f), fract(v * cells));
        }
    }
    return 0;
}

std::shared_ptr<Texture> wallpaper(const PaperRecipe& r) {
    const int S = 256;
    Painter p(S, S);
    // Three scales: broad yellowing and damp, medium seams and scuffs, the paper's own fibre.
    struct Fields {
        SampledField age = fbmField(96, 96, 41, 5, 2), damp = fbmField(64, 64, 43, 4, 2);
        SampledField mould = fbmField(128, 128, 45, 3, 16), dirt = fbmField(64, 64, 47, 4, 3);
        SampledField paper = latticeField(128, 128, 49), scuff = fbmField(64, 64, 51, 3, 6);
    };
    static const Fields f;
    const Offset o(r.seed);
    p.each([&](float u0, float v, Color& c) {
        const float motif = motifAt(r.motif, u0, v, r.cells);
        const float u = u0 + o.u;
        v += o.v;
        Color base = mix(r.ground, r.print, motif * r.print_strength);
        // A paper seam every half texture, where the lengths meet and the edges lift a little.
        const float seam = 1.0f - smooth01(0.0f, 1.5f, std::min(fract(u0 * 2), 1.0f - fract(u0 * 2)) * S / 2);
        base = mix(base, rgb(40, 34, 24), seam * 0.35f);
        const float age = f.age.at(u, v);
        base = mix(base, r.stain, smooth01(0.3f, 0.8f, age) * r.age);
        // Damp comes in a few soft patches with a faint brown tide line at their rim.
        const float damp = f.damp.at(u, v);
        const float tide = 1.0f - smooth01(0.0f, 0.015f, std::abs(damp - 0.68f));
        base = mix(base, scaled(r.stain, 0.7f), smooth01(0.66f, 0.85f, damp) * r.damp + tide * 0.18f);
        base = scaled(base, 0.9f + 0.12f * f.scuff.at(u, v));
        // Mould in specks, not blotches: it gathers where the damp is.
        const float mould = f.mould.at(u, v) * grime(f.dirt, u, v, 0.62f);
        base = mix(base, mix(base, rgb(34, 36, 22), 0.6f), smooth01(0.5f, 0.8f, mould) * 0.6f);
        base = scaled(base, 0.9f + 0.1f * f.paper.at(u, v));
        c = Color(base.r, base.g, base.b, 1);
    });
    return p.toTexture(r.name, true);
}

// Thin dark lines where noise crosses its middle: cracks.
float cracks(const SampledField& f, float u, float v, float width) {
    return 1.0f - smooth01(0.0f, width, std::abs(f.at(u, v) - 0.5f));
}

// Plaster, render and the concrete family: a blotchy ground, grit, dirt and cracks in their own tones.
struct PlasterRecipe {
    const char* name;
    int size;  // texels across: the surfaces seen only from afar or in the dark get fewer
    Color low, high, dirtTone, crackTone;
    float dirtThreshold, dirtAmount, crackWidth, speckle;
    uint32_t seed;
};

const PlasterRecipe kPlasters[] = {
    // Walls of the plain rooms: grey-white gone to old ivory.
    {"plaster", 256, rgb(112, 106, 92), rgb(138, 130, 112), rgb(76, 66, 48), rgb(44, 40, 34), 0.58f, 0.55f, 0.008f, 0, 51},
    // Ceilings: yellowed by smoke, brown rings where water came through.
    {"plaster_ceiling", 256, rgb(110, 104, 88), rgb(132, 124, 104), rgb(92, 70, 40), rgb(52, 46, 38), 0.55f, 0.6f, 0.006f, 0, 151},
    // The outside of the house: grey render, streaked with rain.
    {"render", 128, rgb(72, 72, 70), rgb(96, 96, 90), rgb(40, 42, 36), rgb(30, 30, 28), 0.52f, 0.6f, 0.007f, 0.3f, 251},
    // The cellar's ceiling: concrete planks with rust-brown leaks.
    {"cellar_ceiling", 128, rgb(62, 60, 56), rgb(86, 82, 76), rgb(70, 48, 30), rgb(28, 26, 24), 0.54f, 0.7f, 0.006f, 0.5f, 351},
};

std::shared_ptr<Texture> plaster(const PlasterRecipe& r) {
    const int S = r.size;
    Painter p(S, S);
    struct Fields {
        SampledField blot = fbmField(128, 128, 51, 4, 4), dirt = fbmField(64, 64, 55, 4, 3);
        SampledField crack = fbmField(128, 128, 57, 5, 3), grit = latticeField(128, 128, 53);
        SampledField streaks = latticeField(64, 4, 59);
    };
    static const Fields f;
    const Offset o(r.seed);
    p.each([&](float u, float v, Color& c) {
        u += o.u;
        v += o.v;
        const float blot = f.blot.at(u, v);
        Color base = mix(r.low, r.high, blot);
        base = scaled(base, 0.93f + 0.07f * f.grit.at(u, v));
        if (r.speckle > 0) {
            const float speck = hashUnit(static_cast<int>(u * S), static_cast<int>(v * S), r.seed + 1);
            base = scaled(base, 1.0f - r.speckle * 0.3f + r.speckle * 0.3f * speck);
            base = scaled(base, 0.92f + 0.16f * f.streaks.at(u, v));  // streaks running down
        }
        base = mix(base, r.dirtTone, grime(f.dirt, u, v, r.dirtThreshold) * r.dirtAmount);
        base = mix(base, r.crackTone, cracks(f.crack, u, v, r.crackWidth) * smooth01(0.4f, 0.6f, blot) * 0.8f);
        c = Color(base.r, base.g, base.b, 1);
    });
    return p.toTexture(r.name, true);
}

std::shared_ptr<Texture> concrete() {
    const int S = 256;
    Painter p(S, S);
    const SampledField blotF = fbmField(128, 128, 63, 4, 4), dirt = fbmField(64, 64, 65, 4, 3);
    const SampledField crackF = fbmField(128, 128, 69, 4, 2), pits = latticeField(32, 32, 67);
    p.each([&](float u, float v, Color& c) {
        const int px = static_cast<int>(u * S), py = static_cast<int>(v * S);
        const float speck = hashUnit(px, py, 61);
        const float blot = blotF.at(u, v);
        Color base = mix(rgb(70, 70, 68), rgb(100, 98, 92), blot);
        base = scaled(base, 0.9f + 0.16f * speck);
        if (speck > 0.985f) base = scaled(base, 0.55f);
        base = mix(base, rgb(40, 42, 38), grime(dirt, u, v, 0.56f) * 0.6f);  // damp
        const float pit = pits.at(u, v);
        base = mix(base, rgb(35, 35, 33), smooth01(0.86f, 0.92f, pit) * 0.8f);
        base = mix(base, rgb(30, 30, 28), cracks(crackF, u, v, 0.006f) * 0.7f);
        c = Color(base.r, base.g, base.b, 1);
    });
    return p.toTexture("concrete", true);
}

// Glazed tiles: how many across, their colour and its spread, the grout, and the grime that settles.
struct TileRecipe {
    const char* name;
    int cells;
    Color glazeA, glazeB, groutDark, groutLight, grimeTone;
    float grimeAmount, crackChance, groutWidth;
    uint32_t seed;
};

const TileRecipe kTiles[] = {
    // Kitchen walls: cream tiles gone yellow, grease-brown at the grout.
    {"tiles_kitchen", 12, rgb(112, 104, 84), rgb(126, 116, 92), rgb(36, 30, 20), rgb(56, 48, 34), rgb(74, 60, 36),
     0.45f, 0.08f, 1.3f, 71},
    // Bathroom: small grey-green tiles, black mould in the grout.
    {"tiles_bathroom", 16, rgb(92, 102, 94), rgb(106, 112, 102), rgb(26, 30, 22), rgb(46, 48, 40), rgb(50, 56, 40),
     0.5f, 0.06f, 1.1f, 73},
    // Floors of the kitchen and bathroom: big worn quarry tiles, brown-grey.
    {"tiles_floor", 4, rgb(76, 64, 54), rgb(96, 82, 66), rgb(30, 26, 22), rgb(52, 46, 38), rgb(34, 28, 22), 0.6f,
     0.2f, 2.2f, 75},
};

std::shared_ptr<Texture> tiles(const TileRecipe& r) {
    const int S = 256, cells = r.cells;
    Painter p(S, S);
    struct Fields {
        SampledField dirt = fbmField(64, 64, 75, 4, 4), grout = latticeField(64, 64, 79);
        SampledField glaze = fbmField(64, 64, 83, 3, 8), wear = fbmField(64, 64, 87, 3, 2);
    };
    static const Fields f;
    const Offset o(r.seed);
    p.each([&](float u, float v, Color& c) {
        const int tx = static_cast<int>(u * cells), ty = static_cast<int>(v * cells);
        const float tone = hashUnit(tx, ty, r.seed);
        Color base = mix(r.glazeA, r.glazeB, tone);
        base = scaled(base, 0.92f + 0.12f * f.glaze.at(u + o.u, v + o.v));
        // Glaze: a faint bevel light from the top-left.
        const float fx = fract(u * cells), fy = fract(v * cells);
        base = scaled(base, 1.0f + 0.06f * (smooth01(0.85f, 1.0f, fy) - smooth01(0.85f, 1.0f, fx)));
        base = mix(base, r.grimeTone, grime(f.dirt, u + o.u, v + o.v, 0.58f) * r.grimeAmount);
        base = scaled(base, 0.9f + 0.15f * f.wear.at(u + o.u, v + o.v));
        // A crack across some tiles, a chipped corner on others.
        if (hashUnit(tx, ty, r.seed + 6) < r.crackChance) {
            const float a = hashUnit(tx, ty, r.seed + 7) * 3.14159f;
            const float d = std::abs((fx - 0.5f) * std::sin(a) - (fy - 0.5f) * std::cos(a) +
                                     0.05f * std::sin(fx * 20.0f));
            base = mix(base, rgb(40, 36, 30), 1.0f - smooth01(0.0f, 0.015f, d));
        }
        if (hashUnit(tx, ty, r.seed + 9) < 0.15f && dist2d(fx, fy) < 0.12f) base = r.groutLight;
        const float g = std::min(gridDistance(u, cells, S), gridDistance(v, cells, S));
        const Color grout = mix(r.groutDark, r.groutLight, f.grout.at(u + o.u, v + o.v));
        // Grime creeps out of the grout onto the tile's edge.
        base = mix(base, mix(base, grout, 0.35f), 1.0f - smooth01(r.groutWidth, r.groutWidth + 3.0f, g));
        base = mix(grout, base, smooth01(r.groutWidth * 0.5f, r.groutWidth, g));
        c = Color(base.r, base.g, base.b, 1);
    });
    return p.toTexture(r.name, true);
}

// Bricks in running bond: body colours, the odd burnt or pale one, mortar, and a wash over it all.
struct BrickRecipe {
    const char* name;
    int size;
    Color low, high, odd, mortarDark, mortarLight, wash;
    float washAmount;
    uint32_t seed;
};

const BrickRecipe kBricks[] = {
    // The cellar: old brick under flaking lime, grey-brown, soot-dark near the floor.
    {"brick", 256, rgb(70, 54, 46), rgb(90, 72, 60), rgb(50, 42, 38), rgb(58, 54, 48), rgb(84, 80, 70), rgb(96, 92, 84),
     0.45f, 81},
    // The garden wall: weathered brown brick, dark with rain and moss.
    {"garden_brick", 128, rgb(62, 40, 32), rgb(86, 56, 42), rgb(44, 36, 30), rgb(46, 44, 38), rgb(66, 62, 54),
     rgb(40, 48, 30), 0.25f, 181},
};

std::shared_ptr<Texture> brick(const BrickRecipe& r) {
    const int S = r.size, rows = 8, perRow = 4;
    Painter p(S, S);
    struct Fields {
        SampledField rough = fbmField(128, 128, 83, 3, 16), dirt = fbmField(64, 64, 85, 4, 3);
        SampledField crumble = latticeField(64, 64, 87), sand = latticeField(128, 128, 89);
        SampledField wash = fbmField(64, 64, 91, 4, 3);
    };
    static const Fields f;
    const Offset o(r.seed);
    p.each([&](float u, float v, Color& c) {
        const float nu = u + o.u, nv = v + o.v;
        const int row = static_cast<int>(v * rows);
        const float shifted = u * perRow + (row % 2) * 0.5f;
        const int col = static_cast<int>(std::floor(shifted)) % perRow;
        const float tone = hashUnit(col, row, r.seed);
        Color base = mix(r.low, r.high, tone);
        if (hashUnit(col, row, r.seed + 1) > 0.85f) base = r.odd;
        base = scaled(base, 0.85f + 0.25f * f.rough.at(nu, nv));
        base = mix(base, rgb(30, 24, 20), grime(f.dirt, nu, nv, 0.6f) * 0.6f);
        const float du = std::min(fract(shifted), 1.0f - fract(shifted)) * S / perRow;
        const float dv = gridDistance(v, rows, S);
        const float crumble = f.crumble.at(nu, nv) * 2.0f;
        const float m = smooth01(1.2f, 2.4f, std::min(du, dv) + crumble - 1.0f);
        const Color mortar = mix(r.mortarDark, r.mortarLight, f.sand.at(nu, nv));
        base = mix(mortar, base, m);
        base = mix(base, r.wash, smooth01(0.45f, 0.7f, f.wash.at(nu, nv)) * r.washAmount);
        c = Color(base.r, base.g, base.b, 1);
    });
    return p.toTexture(r.name, true);
}

// Woodwork painted long ago: yellowed gloss, brush marks, chips showing the dark wood beneath.
std::shared_ptr<Texture> paintedWood() {
    const int S = 128;
    Painter p(S, S);
    const SampledField brush = latticeField(4, 128, 121), dirt = fbmField(64, 64, 123, 4, 3);
    const SampledField chips = fbmField(64, 64, 125, 3, 8);
    p.each([&](float u, float v, Color& c) {
        Color base = scaled(rgb(190, 182, 160), 0.9f + 0.1f * brush.at(u, v));
        base = mix(base, rgb(120, 100, 70), grime(dirt, u, v, 0.5f) * 0.6f);
        base = mix(base, rgb(60, 40, 26), smooth01(0.7f, 0.74f, chips.at(u, v)));
        c = Color(base.r, base.g, base.b, 1);
    });
    return p.toTexture("painted_wood", true);
}

// Heavy cloth hanging in folds: bright ridges and dark valleys running down, dust at the hem.
std::shared_ptr<Texture> curtain() {
    const int S = 128;
    Painter p(S, S);
    const SampledField weave = latticeField(128, 128, 131), fade = fbmField(32, 32, 133, 3, 2);
    const SampledField folds(128, 1, [](float u, float) { return fbm(u * 6, 0.5f, 135, 3, 6); });
    p.each([&](float u, float v, Color& c) {
        const float f = 0.5f + 0.5f * std::sin((u * 6 + folds.at(u, 0) * 1.5f) * 6.28318f);
        float k = 0.55f + 0.5f * f;
        k *= 0.92f + 0.08f * weave.at(u, v);
        k *= 0.85f + 0.25f * fade.at(u, v);
        const Color base = scaled(rgb(200, 190, 175), k);
        c = Color(base.r, base.g, base.b, 1);
    });
    return p.toTexture("curtain", true);
}

std::shared_ptr<Texture> darkWood() {
    const int S = 256;
    Painter p(S, S);
    const SampledField grain = fbmField(128, 64, 91, 4, 6, 2), blot = fbmField(64, 64, 95, 3, 3);
    const SampledField fibres = latticeField(256, 16, 93);
    p.each([&](float u, float v, Color& c) {
        const float g = grain.at(u, v);
        const float rings = 0.5f + 0.5f * std::sin((u * 30.0f + g * 10.0f) * 3.14159f * 2);
        const float fine = fibres.at(u, v);
        Color base = mix(rgb(40, 22, 14), rgb(64, 38, 24), g);
        base = mix(base, rgb(24, 12, 8), rings * 0.5f);
        base = scaled(base, 0.85f + 0.25f * fine);
        base = mix(base, rgb(90, 60, 40), smooth01(0.6f, 0.8f, blot.at(u, v)) * 0.25f);
        c = Color(base.r, base.g, base.b, 1);
    });
    return p.toTexture("dark_wood", true);
}

std::shared_ptr<Texture> metal() {
    const int S = 256;
    Painter p(S, S);
    const SampledField tone = fbmField(64, 64, 103, 4, 4), rustF = fbmField(128, 128, 105, 5, 6);
    const SampledField brush = latticeField(2, 256, 101), flakes = latticeField(64, 64, 107);
    p.each([&](float u, float v, Color& c) {
        const float brushed = brush.at(u, v);
        Color base = mix(rgb(70, 72, 76), rgb(104, 106, 110), tone.at(u, v));
        base = scaled(base, 0.88f + 0.2f * brushed);
        const float rust = rustF.at(u, v);
        const float r = smooth01(0.58f, 0.7f, rust);
        const Color rustCol = mix(rgb(90, 42, 18), rgb(140, 72, 30), flakes.at(u, v));
        base = mix(base, rustCol, r * 0.85f);
        base = mix(base, rgb(30, 20, 14), smooth01(0.7f, 0.78f, rust) * 0.6f);
        c = Color(base.r, base.g, base.b, 1);
    });
    return p.toTexture("metal", true);
}

// A damp stain for walls, as a decal: a brown bloom spreading down from the top edge, darker at its
// tide line, drips below; clear elsewhere.
std::shared_ptr<Texture> dampStain() {
    const int S = 128;
    Painter p(S, S);
    const SampledField edge(64, 1, [](float u, float) { return fbm(u * 5, 0.5f, 141, 3); });
    const SampledField body = fbmField(64, 64, 143, 4, 4), drips = latticeField(48, 2, 145);
    p.each([&](float u, float v, Color& c) {
        // v runs up: the stain hangs from the top; its lower rim wanders.
        const float side = smooth01(0.0f, 0.25f, u) * smooth01(0.0f, 0.25f, 1.0f - u);
        const float rim = 0.35f + 0.4f * edge.at(u, 0) * side;
        const float d = v - (1.0f - rim);
        float a = smooth01(-0.08f, 0.06f, d) * side;
        const float tide = (1.0f - smooth01(0.0f, 0.04f, std::abs(d))) * side;
        // Runs below the rim where water found its way down.
        const float run = smooth01(0.82f, 0.95f, drips.at(u, 0)) * smooth01(0.2f, 1.0f - rim, v) * side;
        a = std::max(a * (0.45f + 0.35f * body.at(u, v)), std::max(tide * 0.8f, run * 0.5f));
        const Color tone = mix(rgb(84, 62, 34), rgb(52, 38, 20), tide);
        c = Color(tone.r, tone.g, tone.b, clamp01(a) * 0.85f);
    });
    return p.toTexture("damp_stain", false);
}

std::shared_ptr<Texture> noiseTexture() {
    Painter p(128, 128);
    p.each([&](float u, float v, Color& c) {
        const float n = fbm(u * 8, v * 8, 111, 5, 8);
        c = Color(n, n, n, 1);
    });
    return p.toTexture("noise", true);
}

}  // namespace

std::shared_ptr<Texture> makeSurfaceTexture(const std::string& name) {
    static const std::map<std::string, std::function<std::shared_ptr<Texture>()>> makers = [] {
        std::map<std::string, std::function<std::shared_ptr<Texture>()>> m = {
            {"wood_floor", woodFloor}, {"concrete", concrete},         {"dark_wood", darkWood},
            {"metal", metal},          {"noise", noiseTexture},        {"painted_wood", paintedWood},
            {"curtain", curtain},      {"damp_stain", dampStain},
        };
        for (const PaperRecipe& r : kPapers) m[r.name] = [&r] { return wallpaper(r); };
        for (const PlasterRecipe& r : kPlasters) m[r.name] = [&r] { return plaster(r); };
        for (const TileRecipe& r : kTiles) m[r.name] = [&r] { return tiles(r); };
        for (const BrickRecipe& r : kBricks) m[r.name] = [&r] { return brick(r); };
        return m;
    }();
    auto it = makers.find(name);
    return it == makers.end() ? nullptr : it->second();
}

}  // namespace hex::assets
