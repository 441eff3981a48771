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
#include "engine/assets/MeshPlacing.h"
#include "engine/assets/ProceduralNoise.h"

namespace hex::assets {
namespace {

// Builds the furniture's meshes on demand, each picked by its name. makeFurnitureMesh looks the
// name up in a table of builders, then tries the names that carry sizes, which sizesAfterColon
// splits into numbers, and hands the rest to makeDoorMesh. A builder fills a local MeshBuilder
// with boxes, rods, lathes and ellipsoids, and ends either in finishGrounded, which darkens the
// colours near the floor, or in takeShared, which leaves them alone. Bodies, doors and contents
// are separate meshes that must fit together, so some measurements are shared constants and others
// are repeated by hand in two builders.
constexpr float kPi = 3.14159265f;

using glm::mat4;

// A little lighter or darker per part, so boards of one piece are not all one tone.
Color vary(const Color& c, int part, uint32_t seed, float amount = 0.16f) {
    // The factor is centred on 1, so the tone of `c` stays the middle one: with the default amount
    // a hash of 0 gives 0.92, 0.5 gives 1.0 and 1 gives 1.08. Only `part` and `seed` feed the
    // hash, so boards with the same pair get the same factor and callers must change one of them
    // to tell boards apart.
    return shade(c, 1.0f - amount * 0.5f + amount * hashUnit(part, 0, seed));
}

const Color kBrass(0.78f, 0.62f, 0.36f);
const Color kIron(0.3f, 0.29f, 0.28f);
const Color kBlack(0.06f, 0.055f, 0.05f);
const Color kOak(0.8f, 0.72f, 0.62f);
const Color kWalnut(0.62f, 0.52f, 0.44f);
const Color kDeadSkin(0.74f, 0.77f, 0.78f);
const Color kHollow(0.0f, 0.0f, 0.0f);

// A piece that stands on the floor: dust and grime gather where it meets it, darker toward y = 0.
std::shared_ptr<Mesh> finishGrounded(MeshBuilder& b, const std::string& name) {
    // The mesh is taken by value so its colours can be changed before it is shared. Pieces that
    // hang on a wall or rest on another piece skip this step and use takeShared, because their y =
    // 0 is not the floor or they have nothing near it.
    Mesh m = b.take(name);
    // Needs one colour per position. The factor climbs from 0.7 at the floor to 1.0 at 0.3 m and
    // stays there. It is set at vertices only, so a post with vertices just at its two ends shows
    // the darkening blended along its whole height, not only in the lowest 0.3 m.
    for (size_t i = 0; i < m.positions.size(); ++i) m.colors[i] = shade(m.colors[i], 0.7f + 0.3f * smooth01(0.0f, 0.3f, m.positions[i].y));
    return std::make_shared<Mesh>(std::move(m));
}

// A turned knob standing out of a front that faces +z.
void knob(MeshBuilder& b, Vector3 base, float r, const Color& c) {
    // Profile points are radius and height along the lathe's axis. Starting and ending on radius 0
    // closes the shape. Everything scales with `r`, so the knob stands 1.7 r out: 24 mm for r =
    // 0.014.
    const std::vector<ProfilePoint> p = {{0, 0},           {r * 0.45f, 0},     {r * 0.35f, r * 0.5f}, {r, r * 0.95f},
                                         {r * 0.9f, r * 1.45f}, {r * 0.5f, r * 1.65f}, {0, r * 1.7f}};
    // The lathe turns about y; a quarter turn about x carries +y to +z, so the foot of the profile
    // stays on `base` and the knob grows out of the front.
    b.add(makeLathe(p, 8), turned(at(base), 90, {1, 0, 0}), c);
}

// A knob on top of a post, pointing up.
void finial(MeshBuilder& b, Vector3 base, float r, const Color& c) {
    // Total height is 2.3 r, which a caller must add to the post: a bed post of 1.12 m with r =
    // 0.035 ends at about 1.20 m.
    const std::vector<ProfilePoint> p = {{0, 0}, {r * 0.8f, 0}, {r * 0.5f, r * 0.4f}, {r, r * 1.1f}, {r * 0.7f, r * 1.8f},
                                         {r * 0.25f, r * 2.1f}, {0, r * 2.3f}};
    b.add(makeLathe(p, 8), at(base), c);
}

// A turned leg from the floor up to `h`, thickest at the top where it meets the frame.
void turnedLeg(MeshBuilder& b, Vector3 foot, float h, float r, const Color& c, int sides = 8) {
    // Radii scale with `r` and heights with `h`, so one profile serves a 0.1 m sofa foot and a
    // 0.65 m table leg. The waist is half of `r` between 20 and 60 percent of the height, and the
    // full radius is reached only at `h`, where the leg must meet the underside of its frame.
    const std::vector<ProfilePoint> p = {{0, 0},           {r * 0.6f, 0},          {r * 0.8f, h * 0.1f},
                                         {r * 0.5f, h * 0.2f}, {r * 0.5f, h * 0.6f}, {r * 0.8f, h * 0.72f},
                                         {r, h},           {0, h}};
    b.add(makeLathe(p, sides), at(foot), c);
}

// A bar handle on two stand-offs, across x or up y, on a front facing +z.
void barHandle(MeshBuilder& b, Vector3 centre, float length, bool upright, const Color& c) {
    // `along` is half the bar, so the ends are centre - along and centre + along. `centre` has to
    // lie on the front's surface, since the stand-offs start at its z.
    const Vector3 along = upright ? Vector3(0, length * 0.5f, 0) : Vector3(length * 0.5f, 0, 0);
    const Vector3 out(0, 0, 0.03f);
    // The stand-offs sit at 80 percent of the half length, a little in from the ends. For a 0.14 m
    // handle that is 56 mm either side of the centre, with the bar running on to 70 mm.
    b.rod(centre - along * 0.8f, centre - along * 0.8f + out, 0.005f, c, 4);
    b.rod(centre + along * 0.8f, centre + along * 0.8f + out, 0.005f, c, 4);
    b.rod(centre - along + out, centre + along + out, 0.008f, c, 6);
}

// ---- the study's safe ----

const Color kSafeGreen(0.4f, 0.46f, 0.4f);
// Shared by the safe's body and its door, so that both change together. kSafeH is measured from
// the floor and includes the feet: the body fills 0.03 to 0.7, which leaves a door of 0.67 m.
constexpr float kSafeW = 0.6f, kSafeH = 0.7f, kSafeD = 0.55f, kSafeFeet = 0.03f;

// The body is a shell of five slabs round a real cavity, 0.5 m wide and open toward +z; the door
// that closes it comes from safeDoor.
std::shared_ptr<Mesh> safe() {
    MeshBuilder b;
    // `t` is the wall thickness, `y0` the underside of the body on its feet, and `e` the bevel
    // given to the outer slabs.
    const float w = kSafeW, h = kSafeH, d = kSafeD, t = 0.05f, y0 = kSafeFeet, e = 0.014f;
    b.bevelBox({-w / 2, h - t, -d / 2}, {w / 2, h, d / 2}, e, kSafeGreen);
    b.bevelBox({-w / 2, y0, -d / 2}, {w / 2, y0 + t, d / 2}, e, kSafeGreen);
    b.bevelBox({-w / 2, y0, -d / 2}, {-w / 2 + t, h, d / 2}, e, kSafeGreen);
    b.bevelBox({w / 2 - t, y0, -d / 2}, {w / 2, h, d / 2}, e, kSafeGreen);
    // The back fits between the other four slabs, so its edges are buried and need no bevel. Its
    // darker tone gives the cavity depth.
    b.bevelBox({-w / 2 + t, y0 + t, -d / 2}, {w / 2 - t, h - t, -d / 2 + t}, 0, shade(kSafeGreen, 0.5f));
    // The shelf stops 0.06 m short of the front, as deep as the door reaches behind its own front
    // face.
    b.bevelBox({-w / 2 + t, 0.38f, -d / 2 + t}, {w / 2 - t, 0.395f, d / 2 - 0.06f}, 0.003f, shade(kSafeGreen, 0.6f));
    // Each x and z is the lower corner of a 0.06 m foot, which is why the far side subtracts 0.09:
    // 0.3 - 0.09 = 0.21, so that foot ends at 0.27, inset 0.03 just like the near one at -0.27.
    for (float x : {-w / 2 + 0.03f, w / 2 - 0.09f})
        for (float z : {-d / 2 + 0.03f, d / 2 - 0.09f}) b.bevelBox({x, 0, z}, {x + 0.06f, y0, z + 0.06f}, 0.008f, kIron);
    // Hinge barrels on the left front edge, where the door swings.
    for (float y : {y0 + 0.15f, h - 0.15f})
        b.rod({-w / 2 - 0.012f, y - 0.06f, d / 2 + 0.03f}, {-w / 2 - 0.012f, y + 0.06f, d / 2 + 0.03f}, 0.017f, kIron,
              10);
    return finishGrounded(b, "safe");
}

// In the door's pivot frame: hinge edge on x = 0, front face on z = 0, height centred on y = 0.
std::shared_ptr<Mesh> safeDoor() {
    MeshBuilder b;
    // The height leaves out the feet. As the mesh is centred on y = 0, it covers the body when its
    // pivot is at (0.03 + 0.7) / 2 = 0.365 m.
    const float w = kSafeW, h = kSafeH - kSafeFeet;
    // The slab is 4 mm smaller than the body on every side, so the door does not rub against its
    // surroundings as it swings.
    b.bevelBox({0.004f, -h / 2 + 0.004f, -0.06f}, {w - 0.004f, h / 2 - 0.004f, -0.014f}, 0.012f, kSafeGreen);
    // The raised plate starts at -0.016, behind the slab's front at -0.014. The 2 mm overlap
    // avoids an open seam, and the plate's front is the z = 0 on which dial, handle and plates are
    // set.
    b.bevelBox({0.05f, -h / 2 + 0.05f, -0.016f}, {w - 0.05f, h / 2 - 0.05f, 0}, 0.01f, shade(kSafeGreen, 1.08f));
    // The combination dial: a knurled ring, a face with a notch, a grip in the middle.
    const Vector3 dial(w * 0.58f, 0.09f, 0);
    // One profile makes the whole dial: a rim 0.078 wide, a nearly flat face stepping in at 0.022,
    // then the grip of radius 0.03 out to 0.055. The points must stay in order from the door
    // outward.
    const std::vector<ProfilePoint> ring = {{0, 0},          {0.078f, 0},     {0.078f, 0.014f}, {0.068f, 0.022f},
                                            {0.062f, 0.022f}, {0.03f, 0.024f}, {0.03f, 0.048f},  {0.022f, 0.055f},
                                            {0, 0.055f}};
    b.add(makeLathe(ring, 20), turned(at(dial), 90, {1, 0, 0}), Color(0.55f, 0.54f, 0.5f));
    // The pointer lies between radius 0.04 and 0.062, on the flat face between grip and rim. It
    // runs from z 0.02 to 0.026, so it is sunk in the face, which lies at 0.022 to 0.024, and
    // still shows above it.
    b.bevelBox(dial + Vector3(-0.004f, 0.04f, 0.02f), dial + Vector3(0.004f, 0.062f, 0.026f), 0.001f,
               Color(0.7f, 0.66f, 0.55f));
    // A three-spoked handle below it.
    const Vector3 hub(w * 0.58f, -0.12f, 0);
    // The hub is 0.05 deep and the spokes start on its axis at 0.035, inside it, so their inner
    // ends are hidden.
    b.add(makeLathe({{0, 0}, {0.034f, 0}, {0.03f, 0.03f}, {0.02f, 0.045f}, {0, 0.05f}}, 12),
          turned(at(hub), 90, {1, 0, 0}), Color(0.5f, 0.5f, 0.48f));
    for (int k = 0; k < 3; ++k) {
        // Angles are 90, 210 and 330 degrees, so one spoke points straight up. Its ball tops out
        // at -0.12 + 0.1 + 0.016 = -0.004, while the dial's lower edge is at 0.09 - 0.078 = 0.012:
        // lengthening the spokes soon makes them touch the dial.
        const float a = (90.0f + 120.0f * k) * kPi / 180.0f;
        const Vector3 tip = hub + Vector3(std::cos(a) * 0.1f, std::sin(a) * 0.1f, 0.035f);
        b.rod(hub + Vector3(0, 0, 0.035f), tip, 0.008f, Color(0.5f, 0.5f, 0.48f), 8);
        b.ellipsoid(tip, Vector3(0.016f), Color(0.5f, 0.5f, 0.48f), 8);
    }
    // Keyhole under a brass escutcheon, and the maker's plate.
    const Vector3 key(w * 0.86f, 0.09f, 0);
    b.bevelBox(key + Vector3(-0.022f, -0.035f, 0), key + Vector3(0.022f, 0.035f, 0.005f), 0.003f, kBrass);
    // The keyhole is a black block 1 mm proud of the brass, not a cut. It begins at 0.005, where
    // the plate ends; level with the plate's face the two surfaces would flicker.
    b.box(key + Vector3(-0.005f, -0.018f, 0.005f), key + Vector3(0.005f, 0.012f, 0.006f), kBlack);
    b.bevelBox({w * 0.3f, 0.22f, 0}, {w * 0.74f, 0.26f, 0.004f}, 0.002f, kBrass);
    return b.takeShared("safe_door");
}

// ---- the living room's sofa ----

std::shared_ptr<Mesh> sofa() {
    MeshBuilder b;
    const Color cloth(0.42f, 0.44f, 0.33f), foot(0.32f, 0.22f, 0.15f);
    // The base sits on the 0.1 m legs; seat cushions, arms and back all build up from it, so its
    // height of 0.36 is also the underside of the seat.
    b.bevelBox({-0.8f, 0.1f, -0.3f}, {0.8f, 0.36f, 0.42f}, 0.03f, shade(cloth, 0.85f));
    b.bevelBox({-0.82f, 0.1f, -0.44f}, {0.82f, 0.88f, -0.24f}, 0.06f, cloth);
    for (float s : {-1.0f, 1.0f}) {
        // Rolled arms: a block with a fat roll along its top, the roll's end showing at the front.
        b.bevelBox({s > 0 ? 0.8f : -1.0f, 0.1f, -0.44f}, {s > 0 ? 1.0f : -0.8f, 0.56f, 0.42f}, 0.03f, cloth);
        // `s > 0` turns into part 0 or 1, which gives the two arms different tones. The roll's
        // underside, at 0.49, is sunk into the block, whose top is 0.56, so no gap shows between
        // them.
        b.rod({s * 0.9f, 0.6f, -0.44f}, {s * 0.9f, 0.6f, 0.44f}, 0.11f, vary(cloth, s > 0, 301), 14);
        b.ellipsoid({s * 0.9f, 0.6f, 0.44f}, {0.1f, 0.1f, 0.015f}, shade(cloth, 0.8f), 12);
    }
    // The two seat cushions stop at -0.004 and 0.004, leaving an 8 mm groove down the middle.
    for (int i = 0; i < 2; ++i) {
        const float x0 = i == 0 ? -0.8f : 0.004f, x1 = i == 0 ? -0.004f : 0.8f;
        b.bevelBox({x0, 0.36f, -0.26f}, {x1, 0.53f, 0.45f}, 0.06f, vary(cloth, i, 302));
        // Back cushions lean back against the frame, one slumped a little lower.
        mat4 m = turned(at({(x0 + x1) / 2, 0.7f - i * 0.02f, -0.17f}), -12.0f - i * 3, {1, 0, 0});
        // Parts 2 and 3 keep the back cushions from repeating the tones of the seat cushions,
        // which use 0 and 1 with the same seed. This form of bevelBox takes a frame and a full
        // size instead of two corners, so the cushion can be tilted.
        b.bevelBox(m, {0.78f, 0.4f, 0.16f}, 0.07f, vary(cloth, i + 2, 302));
    }
    for (float x : {-0.92f, 0.92f})
        for (float z : {-0.36f, 0.36f}) turnedLeg(b, {x, 0, z}, 0.1f, 0.032f, foot);
    return finishGrounded(b, "sofa");
}

// ---- the bedroom's bed: frame, mattress, bedding ----

std::shared_ptr<Mesh> bedFrame() {
    MeshBuilder b;
    const Color wood = kWalnut;
    for (float s : {-1.0f, 1.0f}) {
        // Both posts of a side are 0.07 wide, and their outer faces lie at x = -0.5 and 0.5. The
        // rails below are only 0.04 wide and flush with those outer faces, which leaves 0.92 m
        // between them for the mattress.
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
        // `z0` and `z1` are the back and front of a 0.05 m thick board, and `front` is whichever
        // of them looks at the mattress: -0.94 at the head, 0.94 at the foot.
        const float z1 = z0 + 0.05f, front = z0 < 0 ? z1 : z0;
        b.bevelBox({-0.43f, top - 0.1f, z0}, {0.43f, top, z1}, 0.012f, wood);
        b.bevelBox({-0.43f, low, z0}, {0.43f, low + 0.08f, z1}, 0.01f, wood);
        // The panel is set back 15 mm from both faces of the rails, so the rails stand out as a
        // frame. It starts and ends exactly on their edges, at low + 0.08 and top - 0.1.
        b.bevelBox({-0.43f, low + 0.08f, z0 + 0.015f}, {0.43f, top - 0.1f, z1 - 0.015f}, 0.004f, shade(wood, 0.85f));
        const float out = z0 < 0 ? 1.0f : -1.0f;  // the face toward the mattress
        for (float x : {-0.4f, 0.02f})
            b.bevelBox({x, low + 0.12f, front - out * 0.02f}, {x + 0.38f, top - 0.14f, front - out * 0.008f}, 0.01f,
                       vary(wood, static_cast<int>(x * 10), 312));
    }
    return finishGrounded(b, "bed");
}

// The size follows from bedFrame: 0.92 wide fits between the side rails and 1.86 long fits between
// the head and foot posts. The underside at 0.34 lies 4 cm below the rails' top, so the mattress
// looks held by the frame.
std::shared_ptr<Mesh> bedMattress() {
    MeshBuilder b;
    b.bevelBox({-0.46f, 0.34f, -0.93f}, {0.46f, 0.55f, 0.93f}, 0.05f, Color(0.92f, 0.9f, 0.84f));
    return b.takeShared("bed_mattress");
}

// The bedding is laid over the mattress in the same frame, so all three bed meshes share one
// origin.
std::shared_ptr<Mesh> bedLinen() {
    MeshBuilder b;
    const Color sheet(0.74f, 0.72f, 0.66f), blanket(0.5f, 0.33f, 0.3f);
    // The sheet is 2 cm wider than the mattress on each side and 2 cm higher, so it encloses its
    // top. It stops at 0.45, above the rails at 0.38, and so does not cut into them.
    b.bevelBox({-0.48f, 0.45f, -0.935f}, {0.48f, 0.57f, 0.94f}, 0.03f, sheet);
    // The blanket thrown back from the pillow, its turned-down edge rolled.
    b.bevelBox({-0.505f, 0.33f, -0.22f}, {0.505f, 0.61f, 0.96f}, 0.05f, blanket);
    // The roll lies over the blanket's cut edge at z = -0.22 and hides it. It takes the sheet's
    // colour, as if the sheet were folded back over the blanket.
    b.rod({-0.5f, 0.6f, -0.24f}, {0.5f, 0.6f, -0.24f}, 0.04f, shade(sheet, 0.95f), 10);
    // The pillow is 0.13 thick round y = 0.64, so its underside is 0.575, just above the sheet at
    // 0.57. Six degrees about y keep it from lying square.
    b.bevelBox(turned(at({-0.04f, 0.64f, -0.76f}), 6, {0, 1, 0}), {0.68f, 0.13f, 0.3f}, 0.06f, shade(sheet, 1.05f));
    return b.takeShared("bed_linen");
}

// ---- wardrobe ----
// Hollow, deep enough to hide in: the body and its two doors, each door on its hinge (hinge edge on
// x = 0, front face on z = 0, height centred on y = 0). The inside is bare dark boards, so with the
// doors shut only the gap between them shows light.

constexpr float kWardrobeW = 1.16f, kWardrobeD = 0.8f, kWardrobeDoorW = 0.572f, kWardrobeDoorH = 1.86f;
// Used by the body's lining and by the back of the doors, so that a closed wardrobe is one tone
// inside.
const Color kWardrobeInside(0.2f, 0.17f, 0.14f);

// The carcass is walnut outside, with thin dark linings laid over its inner faces, because a
// single box has one colour all round. The front is left open for the two doors.
std::shared_ptr<Mesh> wardrobe() {
    MeshBuilder b;
    const Color wood = kWalnut;
    // `x` is half the width, 0.58. With the hinges at -0.58 and 0.58, a door reaches 0.002 + 0.572
    // = 0.574 inward, which leaves a 12 mm slit between the two; changing either width changes
    // that slit.
    const float x = kWardrobeW / 2, back = -kWardrobeD / 2, front = 0.38f, t = 0.025f, floor = 0.12f, top = 2.0f;
    b.bevelBox({-x, 0, back}, {x, floor, front + 0.03f}, 0.012f, shade(wood, 0.8f));  // plinth
    for (float s : {-1.0f, 1.0f}) {
        // The sides run from `floor` to `top`, 1.88 m, against 1.86 m for a door, so a door
        // centred on this opening has 1 cm free above and below.
        b.bevelBox({s < 0 ? -x : x - t, floor, back}, {s < 0 ? -x + t : x, top, front}, 0.008f, vary(wood, s > 0, 321));
        // Hinge knuckles where the doors hang.
        for (float y : {0.45f, 1.7f}) b.rod({s * (x + 0.004f), y - 0.04f, front + 0.026f}, {s * (x + 0.004f), y + 0.04f, front + 0.026f}, 0.007f, kIron, 6);
    }
    b.bevelBox({-x + t, floor, back}, {x - t, top, back + t}, 0.004f, shade(wood, 0.9f));  // back
    b.bevelBox({-x, top, back}, {x, top + 0.06f, front + 0.01f}, 0.01f, vary(wood, 2, 321));
    b.bevelBox({-x - 0.025f, top + 0.06f, back - 0.015f}, {x + 0.025f, 2.2f, front + 0.05f}, 0.02f, shade(wood, 0.9f));  // cornice
    // The bare boards inside, and a rail with two empty hangers pushed to one end.
    b.box({-x + t, floor, back + t}, {x - t, floor + 0.006f, front}, kWardrobeInside);
    // Each lining is 3 mm thick and lies directly in front of the panel it covers. Placed on the
    // same plane as the panel, it would flicker against the wood.
    b.box({-x + t, floor, back + t}, {x - t, top, back + t + 0.003f}, shade(kWardrobeInside, 0.9f));
    for (float s : {-1.0f, 1.0f})
        b.box({s < 0 ? -x + t : x - t - 0.003f, floor, back + t}, {s < 0 ? -x + t + 0.003f : x - t, top, front},
              shade(kWardrobeInside, 1.05f));
    b.box({-x + t, top - 0.003f, back + t}, {x - t, top, front}, shade(kWardrobeInside, 0.8f));
    // The rail reaches exactly from one side panel to the other and passes through the linings, so
    // its ends never show.
    b.rod({-x + t, 1.9f, -0.05f}, {x - t, 1.9f, -0.05f}, 0.011f, kIron, 8);
    // Each hanger is drawn in the y-z plane, across the rail, as clothes hang. The two stand at x
    // = -0.49 and -0.44, close to the -x side, leaving the rest of the space free.
    for (int k = 0; k < 2; ++k) {
        const float hx = -x + 0.09f + 0.05f * k, z = -0.05f;
        const Color wire(0.42f, 0.4f, 0.37f);
        b.rod({hx, 1.9f, z}, {hx, 1.84f, z}, 0.004f, wire, 4);
        b.rod({hx, 1.84f, z - 0.2f}, {hx, 1.84f, z + 0.2f}, 0.004f, wire, 4);
        b.rod({hx, 1.84f, z - 0.2f}, {hx, 1.76f, z - 0.21f}, 0.004f, wire, 4);
        b.rod({hx, 1.84f, z + 0.2f}, {hx, 1.76f, z + 0.21f}, 0.004f, wire, 4);
        b.rod({hx, 1.76f, z - 0.21f}, {hx, 1.76f, z + 0.21f}, 0.004f, wire, 4);
    }
    return finishGrounded(b, "wardrobe");
}

// One door; `side` +1 hangs to +x from its hinge, -1 to -x. Panelled in front, plain boards behind
// with a small pull to draw it shut from inside.
std::shared_ptr<Mesh> wardrobeDoor(const std::string& name, float side, bool keyhole) {
    MeshBuilder b;
    const Color wood = kWalnut;
    const float w = kWardrobeDoorW, h = kWardrobeDoorH, t = 0.025f;
    // Both directions keep 2 mm off the hinge line: 0.002 to 0.574 for +1, -0.574 to -0.002 for
    // -1. Written out with `x0` always the lower edge, the boxes below need no swapping of
    // corners.
    const float x0 = side > 0 ? 0.002f : -w - 0.002f, x1 = x0 + w;
    // The board is darkened after the variation, so the raised fields, which get the full walnut
    // tone, stand out from it.
    b.bevelBox({x0, -h / 2, -t}, {x1, h / 2, 0}, 0.006f, shade(vary(wood, side > 0, 322), 0.85f));
    // Raised fields, paler where hands and light have worn them.
    for (auto [y0, y1] : {std::pair{0.05f, 0.8f}, std::pair{-0.8f, -0.08f}})
        b.bevelBox({x0 + 0.07f, y0, -0.004f}, {x1 - 0.07f, y1, 0.014f}, 0.014f, vary(wood, int(y0 * 10) + 5, 323));
    // Measuring handle, keyhole and pull from the free edge by `side` mirrors them between the
    // doors without a second set of numbers.
    const float free = side > 0 ? x1 : x0;  // the edge that meets the other door
    // The handle is 0.045 in from the free edge, within the 0.07 border left by the raised fields.
    // A wider field would run into it, because the fields stand 14 mm out of the face.
    barHandle(b, {free - side * 0.045f, 0.06f, 0}, 0.14f, true, kBrass);
    if (keyhole) {
        // The plate spans 0.05 to 0.07 from the free edge, which again just fits the flat border.
        // Its top at -0.01 is where the handle above it ends.
        b.bevelBox({free - side * 0.06f - 0.01f, -0.05f, 0}, {free - side * 0.06f + 0.01f, -0.01f, 0.004f}, 0.002f, kBrass);
        b.box({free - side * 0.06f - 0.002f, -0.042f, 0.004f}, {free - side * 0.06f + 0.002f, -0.022f, 0.005f}, kBlack);
    }
    // The dark boards are laid 3 mm behind the slab, so the side seen by someone inside matches
    // the linings of the body.
    b.box({x0 + 0.01f, -h / 2 + 0.01f, -t - 0.003f}, {x1 - 0.01f, h / 2 - 0.01f, -t}, kWardrobeInside);
    // The pull starts on the surface of those boards and goes toward -z. Its outermost point is
    // about 62 mm behind the door's front, so anything right behind a closed door has to stay
    // clear of that.
    const Vector3 pull(free - side * 0.05f, 0.06f, -t - 0.003f);
    b.rod(pull, pull - Vector3(0, 0, 0.022f), 0.006f, shade(wood, 0.7f), 6);
    b.ellipsoid(pull - Vector3(0, 0, 0.026f), Vector3(0.014f, 0.014f, 0.008f), shade(wood, 0.7f), 8);
    return b.takeShared(name);
}

// ---- chest of drawers, and the drawers of every piece ----

std::shared_ptr<Mesh> chestOfDrawers() {
    // Only the body: the three openings are filled by separate drawer meshes, so that each can
    // slide. The front is open between the rails, and the back and floor are darker because they
    // are seen only through an open drawer.
    MeshBuilder b;
    const Color wood = kOak;
    const float h = 0.92f;
    for (float s : {-1.0f, 1.0f})
        b.bevelBox({s < 0 ? -0.5f : 0.48f, 0.08f, -0.25f}, {s < 0 ? -0.48f : 0.5f, 0.9f, 0.25f}, 0.006f, wood);
    b.bevelBox({-0.48f, 0.08f, -0.25f}, {0.48f, 0.9f, -0.23f}, 0, shade(wood, 0.6f));
    b.bevelBox({-0.48f, 0.08f, -0.23f}, {0.48f, 0.1f, 0.23f}, 0, shade(wood, 0.7f));
    b.bevelBox({-0.52f, 0.9f, -0.255f}, {0.52f, 0.935f, 0.265f}, 0.014f, vary(wood, 1, 331));  // lid
    b.bevelBox({-0.505f, 0.885f, -0.25f}, {0.505f, 0.902f, 0.255f}, 0.006f, shade(wood, 0.85f));
    // The height between the lowest and highest rail, 0.92 - 0.12 = 0.8, is split into three
    // openings of 0.267 m.
    const float fh = (h - 0.12f) / 3;
    for (int k = 0; k <= 3; ++k) {  // the rails between the drawers
        // Goes from the top down: 0.9, 0.633, 0.367 and 0.1. Three drawers need four rails, hence
        // the loop up to and including 3. A rail is 12 mm thick, which leaves about 0.255 m clear
        // between two of them.
        const float y = h - 0.02f - fh * k;
        b.bevelBox({-0.48f, y - 0.008f, 0.22f}, {0.48f, y + 0.004f, 0.245f}, 0.003f, shade(wood, 0.8f));
    }
    b.bevelBox({-0.505f, 0.04f, -0.25f}, {0.505f, 0.08f, 0.26f}, 0.008f, shade(wood, 0.75f));
    // Both values are lower corners of an 0.08 m foot, so -0.505 and 0.425 put the outer faces
    // level with the plinth on both sides. The feet go 5 mm into the plinth to close the joint.
    for (float x : {-0.505f, 0.425f})  // bracket feet
        for (float z : {-0.25f, 0.18f}) b.bevelBox({x, 0, z}, {x + 0.08f, 0.045f, z + 0.08f}, 0.01f, shade(wood, 0.7f));
    return finishGrounded(b, "chest_of_drawers");
}

// In the drawer's pivot frame: the middle of its front face on the origin, the tray behind along -z.
std::shared_ptr<Mesh> drawer(const std::string& name, float w, float h, float depth) {
    // The front board, its knobs and an open tray, all sized from the parameters, so every piece
    // with drawers can use this. It is not darkened toward the floor, since its own y = 0 is the
    // middle of the front.
    MeshBuilder b;
    const Color wood = kOak;
    // The bevel shrinks with very low fronts: 8 mm from a height of 0.08 m up, but 6 mm at 0.06 m.
    // The height also picks the tone, so drawers of the same height look alike.
    b.bevelBox({-w / 2, -h / 2, -0.022f}, {w / 2, h / 2, 0}, std::min(0.008f, h * 0.1f), vary(wood, int(h * 100), 341));
    // The knob follows the height within limits: 0.1 m would give 9 mm and is raised to 12 mm, 0.2
    // m gives 18 mm, and 0.26 m would give 23 mm and is held at 20 mm.
    const float r = std::clamp(h * 0.09f, 0.012f, 0.02f);
    // Fronts wider than half a metre get two knobs, at a quarter of the width either side of the
    // middle. Exactly 0.5, the width used when a name has no sizes, still gets one.
    if (w > 0.5f) {
        for (float x : {-w / 4, w / 4}) knob(b, {x, 0, 0}, r, kBrass);
    } else {
        knob(b, {0, 0, 0}, r, kBrass);
    }
    const Color inside = shade(wood, 0.75f);
    // The tray's parts reach to -0.02, 2 mm into the front board, so there is no gap between them.
    // The tray is narrower than the front, and its walls end 4 cm below the front's top, which
    // keeps it clear of the piece around it.
    b.box({-w / 2 + 0.03f, -h / 2 + 0.02f, -depth}, {w / 2 - 0.03f, -h / 2 + 0.03f, -0.02f}, inside);
    for (float s : {-1.0f, 1.0f})
        b.box({s * (w / 2 - 0.03f) - 0.005f, -h / 2 + 0.02f, -depth}, {s * (w / 2 - 0.03f) + 0.005f, h / 2 - 0.04f, -0.02f},
              inside);
    b.box({-w / 2 + 0.03f, -h / 2 + 0.02f, -depth}, {w / 2 - 0.03f, h / 2 - 0.04f, -depth + 0.01f}, inside);
    return b.takeShared(name);
}

// ---- bookshelf and its books ----

std::shared_ptr<Mesh> shelf() {
    // An open case with four boards for books and a lid; the books are a separate mesh built to
    // the same measurements.
    MeshBuilder b;
    const Color wood = kWalnut;
    for (float s : {-1.0f, 1.0f})
        b.bevelBox({s < 0 ? -0.45f : 0.42f, 0, -0.15f}, {s < 0 ? -0.42f : 0.45f, 1.8f, 0.15f}, 0.006f, wood);
    b.bevelBox({-0.42f, 0, -0.15f}, {0.42f, 1.8f, -0.135f}, 0, shade(wood, 0.6f));
    b.bevelBox({-0.47f, 1.8f, -0.16f}, {0.47f, 1.84f, 0.17f}, 0.012f, shade(wood, 0.9f));
    b.bevelBox({-0.42f, 0, 0.12f}, {0.42f, 0.08f, 0.15f}, 0.006f, shade(wood, 0.8f));
    for (int k = 0; k < 4; ++k) {
        // Boards start at 0.08, 0.51, 0.94 and 1.37 and are 25 mm thick, so books stand at 0.105
        // and every 0.43 above that. shelfBooks repeats these numbers, and a change here must be
        // made there too.
        const float y = 0.08f + k * 0.43f;
        b.bevelBox({-0.42f, y, -0.135f}, {0.42f, y + 0.025f, 0.145f}, 0.004f, vary(wood, k, 351));
    }
    b.bevelBox({-0.42f, 1.77f, -0.135f}, {0.42f, 1.8f, 0.15f}, 0.004f, wood);
    return finishGrounded(b, "shelf");
}

// Fills each board from left to right, keeping the next free position in `x`. All sizes, colours
// and gaps come from hashes of the level and the book's number with fixed seeds, so they do not
// depend on the order of calls, and each property has its own seed so that, say, height does not
// follow thickness.
std::shared_ptr<Mesh> shelfBooks() {
    MeshBuilder b;
    const Color cloth[] = {{0.45f, 0.2f, 0.17f}, {0.22f, 0.3f, 0.24f}, {0.42f, 0.33f, 0.22f}, {0.24f, 0.26f, 0.34f},
                           {0.55f, 0.47f, 0.32f}, {0.3f, 0.27f, 0.25f}, {0.5f, 0.44f, 0.4f}};
    for (int level = 0; level < 4; ++level) {
        // The top of the board in shelf(): 0.08 + 0.025, then every 0.43.
        const float y = 0.105f + level * 0.43f;
        float x = -0.415f;
        // `k` counts every slot, including the leaning book and the pile that leave by `continue`,
        // so no two slots on a level hash alike. Every branch moves `x` forward, which is what
        // ends the loop.
        for (int k = 0; x < 0.4f; ++k) {
            // Thickness runs from 22 to 57 mm and height from 0.2 to 0.37 m. The clear height
            // under the lid is 1.77 - 1.395 = 0.375 m, so taller books would cut through it.
            const float w = 0.022f + 0.035f * hashUnit(level, k, 501), h = 0.2f + 0.17f * hashUnit(level, k, 502);
            const float depth = 0.15f + 0.07f * hashUnit(level, k, 504);
            // The 7 has to match the number of entries in `cloth`. The wide variation of 0.3 keeps
            // books with the same cloth from looking like one set.
            const Color c = vary(cloth[hash3(level, k, 505) % 7], k, 506, 0.3f);
            const float roll = hashUnit(level, k, 503);
            // About one slot in ten, if the hash is evenly spread. The limit on `x` keeps the
            // slanted book, which takes more room than a standing one, away from the shelf's right
            // side.
            if (roll > 0.9f && x < 0.25f) {  // a gap where a book was taken, the next one fallen against it
                const float lean = 18.0f;
                // The box is sized first, then tilted, then moved. A positive angle about z tips
                // the top toward -x, onto the book before it. Tilted by 18 degrees the box is
                // lower, so its centre is at 0.48 of its height, not half: 0.144 m up for a 0.3 m
                // book.
                b.add(makeBox(), glm::scale(turned(at({x + 0.06f + w, y + h * 0.48f, 0.1f - depth / 2}), lean, {0, 0, 1}),
                                            {w, h, depth}),
                      c);
                x += 0.09f + w;
                continue;
            }
            // One pile only, in the fourth slot of the third board. The leaning case is tested
            // first, so if that slot were to draw a leaning book there would be no pile.
            if (level == 2 && k == 3) {  // a pile lying flat
                float yy = y;
                for (int p = 0; p < 4; ++p) {
                    // Each book lies on the one before, `yy` carrying the top of the pile upward;
                    // four of them come to between 0.12 and 0.18 m.
                    const float t = 0.03f + 0.015f * hashUnit(p, level, 507);
                    const float pw = 0.2f + 0.05f * hashUnit(p, level, 508);
                    b.box({x, yy, 0.12f - depth}, {x + pw, yy + t, 0.12f}, vary(cloth[(p + 2) % 7], p, 509, 0.3f));
                    yy += t;
                }
                // Matches the widest book a pile can have, 0.2 + 0.05, so the next standing book
                // does not cut into it.
                x += 0.25f;
                continue;
            }
            // The last book is trimmed at 0.415, 5 mm before the shelf's side. Since the loop only
            // enters below 0.4 and no book is thinner than 22 mm, what remains is still at least
            // 15 mm thick.
            const float xe = std::min(x + w, 0.415f);
            // Spines stand unevenly between 0.1 and 0.13, all behind the board's front edge at
            // 0.145. The deepest book, 0.22, then reaches back to -0.12 at most and stays in front
            // of the back panel at -0.135.
            const float front = 0.1f + 0.03f * hashUnit(level, k, 510);
            b.box({x, y, front - depth}, {xe, y + h, front}, c);
            if (hashUnit(level, k, 511) > 0.5f)  // a faded band across the spine
                b.box({x + 0.002f, y + h * 0.75f, front}, {xe - 0.002f, y + h * 0.8f, front + 0.002f}, shade(c, 1.5f));
            // 2 mm between neighbours keeps their sides from lying on the same plane.
            x = xe + 0.002f;
        }
    }
    return b.takeShared("shelf_books");
}

// ---- chair and table ----

std::shared_ptr<Mesh> chair() {
    MeshBuilder b;
    const Color wood = kOak;
    for (float x : {-0.19f, 0.19f}) {
        // The cast drops the fraction, so x = -0.19 and 0.19 give parts -1 and 1, and the 5 added
        // for the back legs gives 4 and 6: four legs, four tones.
        b.bevelBox({x - 0.018f, 0, 0.17f}, {x + 0.018f, 0.43f, 0.206f}, 0.006f, vary(wood, int(x * 10), 361));
        b.bevelBox({x - 0.02f, 0, -0.21f}, {x + 0.02f, 0.43f, -0.17f}, 0.006f, vary(wood, int(x * 10) + 5, 361));
        b.rod({x, 0.14f, -0.19f}, {x, 0.14f, 0.19f}, 0.011f, shade(wood, 0.9f), 6);  // side stretchers
    }
    b.rod({-0.19f, 0.2f, 0.188f}, {0.19f, 0.2f, 0.188f}, 0.011f, shade(wood, 0.9f), 6);
    b.bevelBox({-0.225f, 0.425f, -0.215f}, {0.225f, 0.47f, 0.225f}, 0.014f, wood);
    // The back leans a little: posts, a curved-looking top rail (two tilted boards), three splats.
    const mat4 back = turned(at({0, 0.47f, -0.19f}), -7, {1, 0, 0});
    // Translating after the tilt moves along the tilted axes, so every part of the back leans as
    // one. The post is 0.48 long round 0.24, which puts its lower end on the frame's origin, the
    // top of the seat.
    for (float x : {-0.19f, 0.19f}) b.bevelBox(glm::translate(back, {x, 0.24f, 0}), {0.036f, 0.48f, 0.036f}, 0.008f, wood);
    b.bevelBox(glm::translate(back, {0, 0.44f, 0}), {0.42f, 0.08f, 0.028f}, 0.01f, vary(wood, 3, 362));
    // Thin boards between the posts: plain, a bevel there would be under a pixel.
    b.bevelBox(glm::translate(back, {0, 0.08f, 0}), {0.36f, 0.04f, 0.022f}, 0, wood);
    // Multiplied by 100 here, not 10 as for the legs: with 10, -0.9, 0 and 0.9 would all become
    // part 0 and the three splats would have the same tone. They run from 0.1 to 0.42 along the
    // back, from the lower rail into the top one.
    for (float x : {-0.09f, 0.0f, 0.09f})
        b.bevelBox(glm::translate(back, {x, 0.26f, 0}), {0.045f, 0.32f, 0.014f}, 0, vary(wood, int(x * 100), 363));
    return finishGrounded(b, "chair");
}

std::shared_ptr<Mesh> table() {
    MeshBuilder b;
    const Color wood = kOak;
    b.bevelBox({-0.6f, 0.71f, -0.4f}, {0.6f, 0.75f, 0.4f}, 0.014f, wood);
    // Four apron boards under the top, each ending inside the square blocks at the corners, which
    // hide the joints.
    b.bevelBox({-0.52f, 0.6f, 0.31f}, {0.52f, 0.71f, 0.33f}, 0.005f, shade(wood, 0.85f));
    b.bevelBox({-0.52f, 0.6f, -0.33f}, {0.52f, 0.71f, -0.31f}, 0.005f, shade(wood, 0.85f));
    b.bevelBox({-0.53f, 0.6f, -0.31f}, {-0.51f, 0.71f, 0.31f}, 0.005f, shade(wood, 0.85f));
    b.bevelBox({0.51f, 0.6f, -0.31f}, {0.53f, 0.71f, 0.31f}, 0.005f, shade(wood, 0.85f));
    for (float x : {-0.53f, 0.53f})
        for (float z : {-0.33f, 0.33f}) {
            // The leg is square from 0.58 up to the table top, where the aprons meet it, and
            // turned below. The 0.58 appears in both calls and must stay equal, or the leg comes
            // apart.
            b.bevelBox({x - 0.032f, 0.58f, z - 0.032f}, {x + 0.032f, 0.71f, z + 0.032f}, 0.006f, wood);
            // Weighing x and z differently gives the four legs parts -6, -4, 4 and 6, so no two
            // share a tone.
            turnedLeg(b, {x, 0, z}, 0.58f, 0.034f, vary(wood, int(x * 10 + z * 3), 371));
        }
    return finishGrounded(b, "table");
}


// ---- kitchen: the fitted units, their worktop and sink and hob, the wall cupboards ----

const Color kCream(0.86f, 0.84f, 0.72f);
// The four kitchen builders all derive their width from this, 8 x 0.6 = 4.8 m centred on x = 0.
// Sink and hob are placed by unit from the left end, so a smaller number could push them past the
// end of the run.
constexpr int kKitchenUnits = 8;
constexpr float kUnitW = 0.6f, kCounterH = 0.88f, kCounterD = 0.6f, kWallH = 0.7f, kWallD = 0.34f;

// The lower run without its doors. The carcass stops 2 cm short of the full depth, and the drawer
// fronts fill those 2 cm, level with z = 0.3.
std::shared_ptr<Mesh> kitchenUnits() {
    MeshBuilder b;
    const float w = kKitchenUnits * kUnitW, h = kCounterH, d = kCounterD;
    b.bevelBox({-w / 2, 0.08f, -d / 2}, {w / 2, h, d / 2 - 0.02f}, 0.01f, shade(kCream, 0.9f));
    // Set back 7 cm from the front, so the cupboards throw a shadow on the floor line.
    b.bevelBox({-w / 2, 0, -d / 2}, {w / 2, 0.08f, d / 2 - 0.07f}, 0.006f, Color(0.3f, 0.28f, 0.25f));  // kick board
    for (int i = 0; i < kKitchenUnits; ++i) {  // a drawer front over every door, with its pull
        const float x0 = -w / 2 + i * kUnitW;
        // Each front gives up 4 mm at both ends, making 8 mm joints. It starts at 0.73, which
        // leaves 0.65 m above the kick board for a door, enough for the 0.64 m that cabinet_door
        // has when no size is given.
        b.bevelBox({x0 + 0.004f, h - 0.15f, d / 2 - 0.02f}, {x0 + kUnitW - 0.004f, h - 0.012f, d / 2}, 0.006f,
                   vary(kCream, i, 381));
        barHandle(b, {x0 + kUnitW / 2, h - 0.081f, d / 2}, 0.16f, false, Color(0.55f, 0.52f, 0.46f));
    }
    // Unit 5, counted from 0, spans x = 0.6 to 1.2. The knobs stand at 0.72, 0.84, 0.96 and 1.08,
    // centred on 0.9, which is also the middle of the hob in kitchenFittings.
    for (int k = 0; k < 4; ++k)  // the hob's knobs on the drawer front under it
        knob(b, {-w / 2 + kUnitW * 5 + 0.12f + k * 0.12f, h - 0.05f, d / 2}, 0.014f, Color(0.2f, 0.19f, 0.18f));
    return finishGrounded(b, "kitchen_units");
}

std::shared_ptr<Mesh> kitchenWorktop() {
    MeshBuilder b;
    // The top is 1 cm longer than the units at each end, so its left end is at -2.41, not -2.4.
    const float w = kKitchenUnits * kUnitW + 0.02f, y0 = kCounterH, y1 = kCounterH + 0.04f;
    // The + 0.01 takes that overhang out again, so the hole is measured from the units: the middle
    // of unit 1 at x = -1.5, minus and plus 0.25. In z it is centred on -0.02. kitchenFittings
    // places the sink by the same figures.
    const float sx0 = -w / 2 + 0.01f + kUnitW * 1.5f - 0.25f, sx1 = sx0 + 0.5f, sz0 = -0.22f, sz1 = 0.18f;
    const float z0 = -kCounterD / 2 - 0.01f, z1 = kCounterD / 2 + 0.01f;
    const Color top(0.62f, 0.58f, 0.52f);
    // Around the sink's hole: the long runs either side and the strips behind and in front of it.
    b.bevelBox({-w / 2, y0, z0}, {sx0, y1, z1}, 0.01f, top);
    // The strips before and behind the hole share their long edges with these two runs, so the
    // four slabs close round it without overlapping.
    b.bevelBox({sx1, y0, z0}, {w / 2, y1, z1}, 0.01f, vary(top, 1, 391));
    b.bevelBox({sx0, y0, z0}, {sx1, y1, sz0}, 0.004f, top);
    b.bevelBox({sx0, y0, sz1}, {sx1, y1, z1}, 0.004f, top);
    b.bevelBox({-w / 2, y1, z0}, {w / 2, y1 + 0.08f, z0 + 0.015f}, 0.004f, shade(top, 0.8f));  // upstand
    return b.takeShared("kitchen_worktop");
}

std::shared_ptr<Mesh> kitchenFittings() {
    MeshBuilder b;
    const float w = kKitchenUnits * kUnitW, top = kCounterH + 0.04f;
    const Color steel(0.62f, 0.62f, 0.6f), dark(0.12f, 0.12f, 0.12f);
    // The middle of the worktop's hole. The rim pieces below are given in the worktop's own z and
    // add sz + 0.02, which is 0, while the basin is measured from `sz` directly; moving the sink
    // means keeping the hole in step.
    const float sx = -w / 2 + kUnitW * 1.5f, sz = -0.02f;
    // The sink: a rim on the worktop and a basin under it, grimy water standing at the bottom.
    for (auto [x0, z0, x1, z1] : {std::tuple{-0.27f, -0.22f, 0.27f, -0.2f}, std::tuple{-0.27f, 0.18f, 0.27f, 0.2f},
                                  std::tuple{-0.27f, -0.2f, -0.25f, 0.18f}, std::tuple{0.25f, -0.2f, 0.27f, 0.18f}})
        b.bevelBox({sx + x0, top, sz + z0 + 0.02f}, {sx + x1, top + 0.006f, sz + z1 + 0.02f}, 0.002f, steel);
    b.box({sx - 0.25f, top - 0.2f, sz - 0.2f}, {sx + 0.25f, top - 0.19f, sz + 0.2f}, shade(steel, 0.7f));
    // `s` makes the front and back walls and the two side walls in pairs. Each is 1 cm thick and
    // straddles the edge of the 0.5 x 0.4 hole.
    for (float s : {-1.0f, 1.0f}) {
        b.box({sx - 0.25f, top - 0.2f, sz + s * 0.2f - 0.005f}, {sx + 0.25f, top, sz + s * 0.2f + 0.005f}, steel);
        b.box({sx + s * 0.25f - 0.005f, top - 0.2f, sz - 0.2f}, {sx + s * 0.25f + 0.005f, top, sz + 0.2f}, steel);
    }
    b.box({sx - 0.24f, top - 0.16f, sz - 0.19f}, {sx + 0.24f, top - 0.155f, sz + 0.19f}, Color(0.3f, 0.24f, 0.16f));
    // A swan-neck tap behind it.
    const Vector3 tap(sx, top, -0.25f);
    b.add(makeLathe({{0, 0}, {0.03f, 0}, {0.025f, 0.02f}, {0.015f, 0.05f}, {0.015f, 0.2f}, {0, 0.21f}}, 10), at(tap), steel);
    // The neck starts at 0.19, inside the stem that ends at 0.21, so the bend is closed. Its mouth
    // comes to z = -0.25 + 0.17 = -0.08, which is over the basin.
    b.rod(tap + Vector3(0, 0.19f, 0), tap + Vector3(0, 0.22f, 0.14f), 0.011f, steel, 8);
    b.rod(tap + Vector3(0, 0.22f, 0.14f), tap + Vector3(0, 0.16f, 0.17f), 0.01f, steel, 8);
    for (float s : {-1.0f, 1.0f}) b.rod(tap + Vector3(s * 0.09f, 0, 0), tap + Vector3(s * 0.09f, 0.06f, 0), 0.018f, steel, 8);
    // The hob: an enamelled plate with four burners.
    const float hx = -w / 2 + kUnitW * 5.5f;
    b.bevelBox({hx - 0.28f, top, -0.26f}, {hx + 0.28f, top + 0.012f, 0.24f}, 0.004f, Color(0.2f, 0.2f, 0.2f));
    for (float bx : {-0.13f, 0.13f})
        for (float bz : {-0.13f, 0.11f}) {
            // The two burners on the left are larger than the two on the right.
            const float rr = bx < 0 ? 0.085f : 0.065f;
            b.add(makeLathe({{0, 0}, {rr, 0}, {rr, 0.01f}, {rr * 0.8f, 0.016f}, {rr * 0.3f, 0.018f}, {0, 0.018f}}, 14),
                  at({hx + bx, top + 0.012f, bz}), dark);
        }
    return b.takeShared("kitchen_fittings");
}

std::shared_ptr<Mesh> wallUnits() {
    // Its y = 0 is the underside of the cupboards, not the floor, so the mesh is handed out
    // without the darkening. The front stays open for doors made by cabinetDoor.
    MeshBuilder b;
    const float w = kKitchenUnits * kUnitW, h = kWallH, d = kWallD, t = 0.02f;
    b.bevelBox({-w / 2, h - t, -d / 2}, {w / 2, h, d / 2}, 0.005f, kCream);
    b.bevelBox({-w / 2, 0, -d / 2}, {w / 2, t, d / 2}, 0.005f, kCream);
    for (float s : {-1.0f, 1.0f}) b.bevelBox({s < 0 ? -w / 2 : w / 2 - t, 0, -d / 2}, {s < 0 ? -w / 2 + t : w / 2, h, d / 2}, 0.005f, kCream);
    b.bevelBox({-w / 2, 0, -d / 2}, {w / 2, h, -d / 2 + t}, 0, shade(kCream, 0.6f));
    b.bevelBox({-w / 2 + t, h * 0.5f, -d / 2 + t}, {w / 2 - t, h * 0.5f + 0.015f, d / 2 - 0.02f}, 0.003f, shade(kCream, 0.7f));
    b.bevelBox({-w / 2 - 0.01f, h, -d / 2}, {w / 2 + 0.01f, h + 0.05f, d / 2 + 0.04f}, 0.01f, shade(kCream, 0.85f));
    // What was left on the shelves.
    for (int k = 0; k < 5; ++k) {
        // The jars are 0.9 m apart with up to 0.2 m of drift, so neighbours are never closer than
        // 0.7 m and cannot touch. The last one is at 1.7 at most, well within the 2.4 m half
        // width.
        const float x = -w / 2 + 0.3f + k * 0.9f + 0.2f * hashUnit(k, 1, 395), r = 0.035f + 0.02f * hashUnit(k, 2, 395);
        // Either on the bottom board, whose top is at `t`, or on the shelf, whose top is half the
        // height plus its 15 mm thickness; these must follow the boards above.
        const float y = hashUnit(k, 3, 395) > 0.5f ? t : h * 0.5f + 0.015f;
        b.add(makeLathe({{0, 0}, {r, 0}, {r, 0.1f}, {r * 0.9f, 0.11f}, {0, 0.11f}}, 10), at({x, y, -0.02f}),
              vary(Color(0.6f, 0.58f, 0.5f), k, 396, 0.4f));
    }
    return b.takeShared("wall_units");
}

// In the door's hinge frame: hinge on x = 0, front face on z = 0; `side` +1 hangs to +x, -1 to -x.
std::shared_ptr<Mesh> cabinetDoor(const std::string& name, float w, float h, float side, const Color& colour) {
    MeshBuilder b;
    // Each direction leaves 4 mm at the hinge and 4 mm at the free edge: a 0.6 m door runs from
    // 0.004 to 0.596 or from -0.596 to -0.004. Doors placed edge to edge then have 8 mm between
    // them.
    const float x0 = side > 0 ? 0.004f : -w + 0.004f, x1 = x0 + w - 0.008f;
    b.bevelBox({x0, -h / 2, -0.02f}, {x1, h / 2, 0}, 0.006f, colour);
    // The border is 0.07 on ordinary doors and shrinks on small ones so that a raised panel always
    // remains: with a shorter side of 0.2 m it is 0.036.
    const float border = std::min(0.07f, std::min(w, h) * 0.18f);
    b.bevelBox({x0 + border, -h / 2 + border, -0.004f}, {x1 - border, h / 2 - border, 0.008f}, 0.012f,
               shade(colour, 0.94f));
    // `side` puts the handle near the edge away from the hinge. Its length is held to 40 percent
    // of the height, so on a door 0.2 m high it is 0.08 and not 0.13.
    barHandle(b, {side * (w - 0.045f), 0, 0}, std::min(0.13f, h * 0.4f), true, Color(0.55f, 0.52f, 0.46f));
    return b.takeShared(name);
}

// ---- bathroom ----

const Color kEnamel(0.94f, 0.92f, 0.84f);
const Color kNickel(0.6f, 0.58f, 0.52f);

// A pillar tap with a cross head, standing on `base`.
void pillarTap(MeshBuilder& b, Vector3 base, float height, const Color& c) {
    // `height` is the length of the stem; the foot's own measures are fixed, so it should be well
    // over 0.03 or the profile would turn back on itself.
    b.add(makeLathe({{0, 0}, {0.022f, 0}, {0.02f, 0.015f}, {0.014f, 0.03f}, {0.014f, height}, {0.02f, height + 0.01f},
                     {0, height + 0.02f}},
                    10),
          at(base), c);
    // Two bars at right angles, each laid through the stem's axis from one side to the other, give
    // the four arms of the cross.
    for (float a : {0.0f, 90.0f}) {
        const float r = a * kPi / 180;
        const Vector3 d(std::cos(r) * 0.035f, 0, std::sin(r) * 0.035f), top = base + Vector3(0, height + 0.02f, 0);
        b.rod(top - d, top + d, 0.006f, c, 6);
    }
    b.rod(base + Vector3(0, height * 0.6f, 0), base + Vector3(0, height * 0.55f, 0.06f), 0.008f, c, 6);  // spout
}

std::shared_ptr<Mesh> bathtub() {
    // Outside, inside and water are three round lathes stretched by the same oval. They have to
    // share it, or the inner shell would break through the outer one. The water's disc is slightly
    // wider than the inner wall at its height, so its edge is buried and no gap shows.
    MeshBuilder b;
    const mat4 oval = glm::scale(mat4(1), {1.7f, 1, 0.75f});
    // The painted outside, rolled over at the rim, then the enamel inside down to the bottom.
    b.add(makeLathe({{0, 0.13f}, {0.36f, 0.13f}, {0.43f, 0.17f}, {0.48f, 0.3f}, {0.5f, 0.5f}, {0.512f, 0.53f},
                     {0.506f, 0.555f}},
                    24),
          oval, Color(0.42f, 0.45f, 0.4f));
    // Begins on the very point where the outside ends, 0.506 at 0.555, so the rim is closed
    // although the two shells have different colours. The floor inside is at 0.175, 45 mm above
    // the underside.
    b.add(makeLathe({{0.506f, 0.555f}, {0.49f, 0.565f}, {0.474f, 0.55f}, {0.468f, 0.5f}, {0.448f, 0.3f}, {0.4f, 0.2f},
                     {0.33f, 0.175f}, {0, 0.175f}},
                    24),
          oval, kEnamel);
    // Brown water standing in it.
    b.add(makeLathe({{0.001f, 0.24f}, {0.425f, 0.24f}}, 24), oval, Color(0.3f, 0.22f, 0.13f));
    for (float x : {-0.55f, 0.55f})
        for (float z : {-0.2f, 0.2f}) {  // claw feet
            const Vector3 f(x, 0, z);
            b.add(makeLathe({{0, 0.02f}, {0.04f, 0.02f}, {0.05f, 0.05f}, {0.035f, 0.09f}, {0.045f, 0.13f}, {0.03f, 0.15f},
                             {0, 0.15f}},
                            10),
                  at(f), kIron);
            for (int t = 0; t < 3; ++t) {
                // The three toes fan out at -40, 0 and 40 degrees. Adding 180 on the -x side turns
                // the fan round, so at both ends the toes point away from the tub's middle.
                const float a = (-40.0f + t * 40.0f + (x > 0 ? 0 : 180)) * kPi / 180;
                b.ellipsoid(f + Vector3(std::cos(a) * 0.045f, 0.018f, std::sin(a) * 0.045f * (z > 0 ? 1 : -1)),
                            {0.022f, 0.018f, 0.022f}, kIron, 6);
            }
        }
    for (float z : {-0.09f, 0.09f}) pillarTap(b, {0.78f, 0.5f, z}, 0.12f, kNickel);
    return finishGrounded(b, "bathtub");
}

std::shared_ptr<Mesh> toilet() {
    MeshBuilder b;
    const mat4 oval = glm::scale(at({0, 0, 0.06f}), {1, 1, 1.25f});
    // The profile climbs the outside, goes over the rim at 0.405 and comes down into the bowl to
    // 0.26. One closed surface serves for both, with no separate inner shell.
    b.add(makeLathe({{0, 0}, {0.12f, 0}, {0.11f, 0.04f}, {0.09f, 0.18f}, {0.12f, 0.28f}, {0.18f, 0.35f}, {0.195f, 0.39f},
                     {0.18f, 0.405f}, {0.15f, 0.39f}, {0.09f, 0.31f}, {0.05f, 0.27f}, {0, 0.26f}},
                    20),
          oval, kEnamel);
    const Color seat(0.48f, 0.4f, 0.32f);
    // Starts and ends on the same point and never comes near the axis, so it turns into a closed
    // ring with a hole, not a disc. Its underside rests at the height of the rim.
    b.add(makeLathe({{0.15f, 0.405f}, {0.2f, 0.405f}, {0.206f, 0.418f}, {0.2f, 0.43f}, {0.15f, 0.43f},
                     {0.144f, 0.418f}, {0.15f, 0.405f}},
                    20),
          oval, seat);
    b.bevelBox(turned(at({0, 0.62f, -0.125f}), -12, {1, 0, 0}), {0.38f, 0.42f, 0.025f}, 0.012f, seat);  // the lid up
    b.bevelBox({-0.2f, 0.42f, -0.32f}, {0.2f, 0.8f, -0.15f}, 0.02f, kEnamel);
    b.bevelBox({-0.215f, 0.8f, -0.33f}, {0.215f, 0.83f, -0.14f}, 0.01f, shade(kEnamel, 0.95f));
    b.rod({-0.14f, 0.74f, -0.15f}, {-0.14f, 0.74f, -0.12f}, 0.008f, kNickel, 6);
    b.rod({-0.14f, 0.74f, -0.12f}, {-0.06f, 0.73f, -0.12f}, 0.006f, kNickel, 6);
    return finishGrounded(b, "toilet");
}

std::shared_ptr<Mesh> washbasin() {
    MeshBuilder b;
    b.add(makeLathe({{0, 0}, {0.12f, 0}, {0.1f, 0.04f}, {0.075f, 0.2f}, {0.07f, 0.55f}, {0.1f, 0.7f}, {0, 0.7f}}, 16),
          at({0, 0, -0.05f}), kEnamel);
    b.bevelBox({-0.275f, 0.7f, -0.225f}, {0.275f, 0.86f, 0.225f}, 0.05f, kEnamel);
    b.bevelBox({-0.275f, 0.86f, -0.225f}, {0.275f, 0.93f, -0.185f}, 0.015f, shade(kEnamel, 0.97f));
    // The bowl is a flat tinted oval, 0.4 x 0.3 m, not a hollow. It lies 1.5 mm above the block's
    // top, and the plughole another 0.5 mm above that, because surfaces at the same height would
    // flicker.
    b.add(makeLathe({{0.001f, 0.8615f}, {0.5f, 0.8615f}}, 20), glm::scale(at({0, 0, 0.02f}), {0.4f, 1, 0.3f}),
          Color(0.55f, 0.48f, 0.38f));  // the bowl, grey-brown where the water stood
    b.add(makeLathe({{0.001f, 0.862f}, {0.018f, 0.862f}}, 10), at({0, 0, 0.03f}), kBlack);  // plughole
    for (float x : {-0.13f, 0.13f}) pillarTap(b, {x, 0.86f, -0.15f}, 0.07f, kNickel);
    return finishGrounded(b, "washbasin");
}

// The face of a picture tube: a rectangle 1 x 1 in x-y bowed out toward +z (by 0.5 at its middle, 0 at
// its edges), the picture laid over it the right way round for whoever looks at it from the front.
std::shared_ptr<Mesh> screenGlass() {
    const int nx = 12, ny = 10;
    auto mesh = std::make_shared<Mesh>();
    Mesh& m = *mesh;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            const float u = static_cast<float>(i) / nx, v = static_cast<float>(j) / ny;
            const float x = u - 0.5f, y = v - 0.5f;
            const float fx = 1 - 4 * x * x, fy = 1 - 4 * y * y;
            m.positions.push_back({x, y, 0.5f * fx * fy});
            // The slope of the bow, for the normal: d z / d x and d z / d y.
            const Vector3 n(4 * x * fy, 4 * y * fx, 1);
            m.normals.push_back(glm::normalize(n));
            m.uvs.push_back({1 - u, v});  // seen from +z, x runs to the left
        }
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const uint32_t a = j * (nx + 1) + i, b = a + 1, c = a + nx + 1, d = c + 1;
            m.indices.insert(m.indices.end(), {a, d, b, a, c, d});
        }
    m.name = "screen_glass";
    return mesh;
}

// ---- living room: the old television on its cabinet ----

std::shared_ptr<Mesh> tvCabinet() {
    MeshBuilder b;
    const Color wood = kWalnut;
    // The top of this cabinet ends at 0.5, and crtTelevision starts at that height; both are built
    // in one frame, so the two numbers belong together.
    b.bevelBox({-0.7f, 0.06f, -0.225f}, {0.7f, 0.47f, 0.2f}, 0.01f, wood);
    b.bevelBox({-0.71f, 0.47f, -0.23f}, {0.71f, 0.5f, 0.225f}, 0.012f, vary(wood, 1, 401));
    b.bevelBox({-0.68f, 0, -0.2f}, {0.68f, 0.06f, 0.17f}, 0.008f, shade(wood, 0.7f));
    for (float s : {-1.0f, 1.0f}) {  // two doors with knobs
        // Doors are 0.676 wide and start at -0.68 or 0.004, which leaves 8 mm between them at the
        // middle. They are part of this mesh and do not open.
        const float x0 = s < 0 ? -0.68f : 0.004f;
        b.bevelBox({x0, 0.09f, 0.2f}, {x0 + 0.676f, 0.45f, 0.218f}, 0.006f, vary(wood, s > 0, 402));
        b.bevelBox({x0 + 0.06f, 0.14f, 0.216f}, {x0 + 0.616f, 0.4f, 0.226f}, 0.008f, shade(wood, 0.92f));
        knob(b, {s * 0.05f, 0.27f, 0.226f}, 0.014f, kBrass);
    }
    return finishGrounded(b, "tv_cabinet");
}

// Built from y = 0.5 upward, where tvCabinet ends, so both meshes can be put at the same place.
// Nothing of it is near the floor, so it is not darkened.
std::shared_ptr<Mesh> crtTelevision() {
    MeshBuilder b;
    const Color veneer(0.55f, 0.42f, 0.32f), bezel(0.2f, 0.19f, 0.18f), grille(0.1f, 0.09f, 0.08f);
    b.bevelBox({-0.4f, 0.5f, -0.18f}, {0.4f, 1.08f, 0.2f}, 0.035f, veneer);
    b.bevelBox({-0.3f, 0.56f, -0.225f}, {0.3f, 1.0f, -0.17f}, 0.02f, shade(veneer, 0.6f));  // the tube's back
    b.bevelBox({-0.37f, 0.54f, 0.19f}, {0.2f, 1.04f, 0.212f}, 0.012f, bezel);
    b.bevelBox({0.22f, 0.54f, 0.19f}, {0.37f, 1.04f, 0.205f}, 0.006f, shade(bezel, 1.4f));
    // Nine slots every 25 mm, from 0.56 to 0.768, which stays below the two knobs at 0.88 and
    // 0.97. They are dark bars 2 mm proud of the panel, not openings.
    for (int k = 0; k < 9; ++k)  // the speaker grille's slots
        b.box({0.24f, 0.56f + k * 0.025f, 0.205f}, {0.35f, 0.568f + k * 0.025f, 0.207f}, grille);
    for (int k = 0; k < 2; ++k) knob(b, {0.295f, 0.88f + k * 0.09f, 0.205f}, 0.02f, Color(0.3f, 0.28f, 0.26f));
    // Rabbit-ear aerial.
    b.ellipsoid({0, 1.08f, -0.05f}, {0.06f, 0.025f, 0.05f}, bezel, 10);
    for (float s : {-1.0f, 1.0f}) b.rod({s * 0.01f, 1.09f, -0.05f}, {s * 0.28f, 1.46f, -0.1f}, 0.004f, kNickel, 5);
    return b.takeShared("crt_television");
}

// ---- study: computer desk, the computer, its monitor ----

const Color kBeige(0.78f, 0.74f, 0.64f);

std::shared_ptr<Mesh> computerDesk() {
    MeshBuilder b;
    const Color wood(0.82f, 0.72f, 0.6f);
    const float w = 1.4f, d = 0.7f, top = 0.75f;
    // The top is carried by a drawer pedestal on the left and a single board on the right, with a
    // panel at the back joining them; the space between is open for the knees.
    b.bevelBox({-w / 2, top - 0.035f, -d / 2}, {w / 2, top, d / 2}, 0.01f, wood);
    b.bevelBox({w / 2 - 0.035f, 0, -d / 2 + 0.01f}, {w / 2, top - 0.035f, d / 2 - 0.01f}, 0.006f, vary(wood, 1, 411));
    b.bevelBox({-w / 2, 0, -d / 2 + 0.01f}, {-w / 2 + 0.42f, top - 0.035f, d / 2 - 0.02f}, 0.008f, wood);  // pedestal
    for (int k = 0; k < 3; ++k) {
        const float y0 = 0.04f + k * 0.22f;
        // Drawer fronts are fixed to the pedestal and only look as if they open. Each is 0.205
        // high in steps of 0.22, which leaves 15 mm joints.
        b.bevelBox({-w / 2 + 0.015f, y0, d / 2 - 0.02f}, {-w / 2 + 0.405f, y0 + 0.205f, d / 2}, 0.006f, vary(wood, k, 412));
        knob(b, {-w / 2 + 0.21f, y0 + 0.1f, d / 2}, 0.014f, kBrass);
    }
    b.bevelBox({-w / 2 + 0.42f, 0.3f, -d / 2 + 0.02f}, {w / 2 - 0.035f, top - 0.035f, -d / 2 + 0.04f}, 0.004f,
               shade(wood, 0.8f));
    return finishGrounded(b, "computer_desk");
}

std::shared_ptr<Mesh> computer() {
    MeshBuilder b;
    // Has to equal the desk's height in computerDesk: keyboard and mouse are built in the desk's
    // frame and stand on its top. The tower in the same mesh stands on the floor, between the
    // pedestal and the right-hand board.
    const float top = 0.75f;
    const Color keys(0.7f, 0.66f, 0.56f);
    b.bevelBox({0.35f, 0, -0.3f}, {0.55f, 0.44f, 0.16f}, 0.012f, kBeige);  // the tower on the floor
    b.bevelBox({0.37f, 0.3f, 0.16f}, {0.53f, 0.34f, 0.165f}, 0.002f, shade(kBeige, 0.5f));  // drive slot
    b.bevelBox({-0.28f, top, 0.05f}, {0.18f, top + 0.025f, 0.21f}, 0.006f, kBeige);
    for (int row = 0; row < 5; ++row)
        for (int k = 0; k < 4; ++k) {  // key blocks with gaps
            // Blocks are 0.1 wide every 0.108, and 0.022 deep every 0.028. The last ends at x =
            // 0.159 and z = 0.199, inside the keyboard's edges at 0.18 and 0.21.
            const float x0 = -0.265f + k * 0.108f, z0 = 0.065f + row * 0.028f;
            b.box({x0, top + 0.025f, z0}, {x0 + 0.1f, top + 0.038f, z0 + 0.022f}, vary(keys, row * 4 + k, 421));
        }
    b.ellipsoid({0.3f, top + 0.015f, 0.14f}, {0.03f, 0.018f, 0.05f}, kBeige, 10);
    b.rod({0.3f, top + 0.005f, 0.09f}, {0.28f, top + 0.005f, -0.1f}, 0.003f, shade(kBeige, 0.6f), 4);
    // The darkening reaches 0.3 m, so it touches the lower part of the tower and leaves keyboard
    // and mouse on the desk as they are.
    return finishGrounded(b, "computer");
}

// In the monitor's frame: standing on its origin, the screen's middle at y 0.24 facing +z.
std::shared_ptr<Mesh> crtMonitor() {
    MeshBuilder b;
    b.add(makeLathe({{0, 0}, {0.12f, 0}, {0.11f, 0.02f}, {0.05f, 0.03f}, {0.04f, 0.06f}, {0, 0.06f}}, 14), mat4(1), kBeige);
    b.bevelBox({-0.2f, 0.06f, -0.12f}, {0.2f, 0.42f, 0.05f}, 0.02f, kBeige);
    b.bevelBox({-0.14f, 0.1f, -0.18f}, {0.14f, 0.36f, -0.12f}, 0.02f, shade(kBeige, 0.9f));
    // The dark surround of the screen; its middle, (0.1 + 0.38) / 2 = 0.24, is the height a screen
    // has to be centred on.
    b.bevelBox({-0.18f, 0.1f, 0.045f}, {0.18f, 0.38f, 0.058f}, 0.008f, shade(kBeige, 0.5f));
    b.bevelBox({0.15f, 0.075f, 0.05f}, {0.17f, 0.085f, 0.055f}, 0.001f, Color(0.3f, 0.06f, 0.04f));  // dead power light
    return b.takeShared("crt_monitor");
}

// ---- nursery ----

std::shared_ptr<Mesh> babyBedFrame() {
    MeshBuilder b;
    const Color wood(0.86f, 0.8f, 0.7f);
    // Half width and half length, so the bed is 0.65 x 1.2 m. The posts use them less 0.05, as
    // their x and z are lower corners.
    const float hx = 0.325f, hz = 0.6f, top = 0.9f;
    for (float x : {-hx, hx - 0.05f})
        for (float z : {-hz, hz - 0.05f}) {
            b.bevelBox({x, 0, z}, {x + 0.05f, top - 0.02f, z + 0.05f}, 0.008f, vary(wood, int(x * 10 + z * 5), 431));
            finial(b, {x + 0.025f, top - 0.02f, z + 0.025f}, 0.02f, wood);
        }
    for (float y : {0.26f, top - 0.07f}) {
        for (float x : {-hx + 0.01f, hx - 0.04f}) b.bevelBox({x, y, -hz + 0.05f}, {x + 0.03f, y + 0.04f, hz - 0.05f}, 0.006f, wood);
        for (float z : {-hz + 0.01f, hz - 0.04f}) b.bevelBox({-hx + 0.05f, y, z}, {hx - 0.05f, y + 0.04f, z + 0.03f}, 0.006f, wood);
    }
    // The bars stand on the middle of the rails, 0.3 from the centre line, and run from the lower
    // rail's top at 0.3 to the upper rail's underside at 0.83. Change the rails' heights and these
    // ends must follow.
    for (float z = -hz + 0.12f; z < hz - 0.08f; z += 0.1f)  // bars along the sides and ends
        for (float x : {-hx + 0.025f, hx - 0.025f}) b.rod({x, 0.3f, z}, {x, top - 0.07f, z}, 0.011f, wood, 6);
    // The same at the two ends: five bars, from x = -0.205 to 0.195.
    for (float x = -hx + 0.12f; x < hx - 0.08f; x += 0.1f)
        for (float z : {-hz + 0.025f, hz - 0.025f}) b.rod({x, 0.3f, z}, {x, top - 0.07f, z}, 0.011f, wood, 6);
    return finishGrounded(b, "baby_bed");
}

std::shared_ptr<Mesh> babyBedLinen() {
    MeshBuilder b;
    const Color sheet(0.78f, 0.76f, 0.7f), blanket(0.55f, 0.6f, 0.66f);
    b.bevelBox({-0.29f, 0.27f, -0.56f}, {0.29f, 0.37f, 0.56f}, 0.03f, sheet);
    b.bevelBox({-0.17f, 0.37f, -0.52f}, {0.17f, 0.42f, -0.32f}, 0.025f, shade(sheet, 1.05f));  // pillow
    // The baby: on its back, blanket up to the chest, face to the ceiling.
    b.bevelBox({-0.15f, 0.37f, -0.28f}, {0.15f, 0.45f, 0.2f}, 0.04f, blanket);
    b.ellipsoid({0, 0.45f, -0.4f}, {0.085f, 0.075f, 0.085f}, kDeadSkin, 16);
    // The face looks up, so the eyes are raised in y to just below the top of the head at 0.525,
    // not moved toward +z as on the standing figures.
    for (float x : {-0.03f, 0.03f}) b.ellipsoid({x, 0.515f, -0.37f}, {0.017f, 0.01f, 0.014f}, kHollow, 8);
    b.ellipsoid({0, 0.515f, -0.44f}, {0.014f, 0.008f, 0.01f}, kHollow, 8);
    for (float side : {-1.0f, 1.0f})
        b.limb({side * 0.1f, 0.45f, -0.26f}, {side * 0.13f, 0.47f, -0.1f}, 0.025f, kDeadSkin, 8);  // arms on top
    return b.takeShared("baby_bed_linen");
}

std::shared_ptr<Mesh> doll() {
    MeshBuilder b;
    const Color dress(0.62f, 0.56f, 0.5f), skin(0.84f, 0.8f, 0.74f), hair(0.2f, 0.14f, 0.1f);
    // The doll sits: y = 0 is the hem of the skirt on whatever it rests on, and the legs stretch
    // out toward +z.
    b.add(makeLathe({{0, 0}, {0.12f, 0}, {0.13f, 0.02f}, {0.09f, 0.12f}, {0.062f, 0.2f}, {0.068f, 0.25f}, {0.045f, 0.28f},
                     {0, 0.285f}},
                    12),
          glm::scale(mat4(1), {1, 1, 1.1f}), dress);
    b.ellipsoid({0, 0.28f, 0}, {0.035f, 0.02f, 0.03f}, skin, 8);  // neck
    const Vector3 head(0, 0.34f, 0.01f);
    b.ellipsoid(head, {0.062f, 0.068f, 0.062f}, skin, 12);
    // The hair is larger than the head but set back: its front reaches z = 0.05 from the head's
    // middle and the face 0.062, so the face comes through while sides and back are covered.
    b.ellipsoid(head + Vector3(0, 0.014f, -0.014f), {0.068f, 0.068f, 0.064f}, hair, 10);
    b.ellipsoid(head + Vector3(0, 0.045f, 0.03f), {0.055f, 0.022f, 0.035f}, hair, 10);  // fringe
    for (float s : {-1.0f, 1.0f}) b.limb(head + Vector3(s * 0.055f, 0, -0.01f), head + Vector3(s * 0.065f, -0.1f, -0.02f), 0.016f, hair, 8);
    // One glass eye; the other has fallen in.
    b.ellipsoid(head + Vector3(-0.023f, 0.005f, 0.055f), {0.012f, 0.011f, 0.008f}, Color(0.2f, 0.24f, 0.28f), 8);
    b.ellipsoid(head + Vector3(0.023f, 0.005f, 0.055f), {0.012f, 0.011f, 0.008f}, kHollow, 8);
    b.ellipsoid(head + Vector3(0, -0.035f, 0.057f), {0.01f, 0.005f, 0.004f}, Color(0.45f, 0.16f, 0.14f), 6);
    for (float s : {-1.0f, 1.0f}) {
        b.limb({s * 0.055f, 0.25f, 0}, {s * 0.085f, 0.15f, 0.06f}, 0.016f, dress, 8);
        b.ellipsoid({s * 0.088f, 0.14f, 0.07f}, Vector3(0.016f), skin, 8);
        b.limb({s * 0.04f, 0.03f, 0.05f}, {s * 0.045f, 0.028f, 0.19f}, 0.021f, Color(0.78f, 0.76f, 0.7f), 8);
        b.ellipsoid({s * 0.045f, 0.026f, 0.215f}, {0.022f, 0.024f, 0.03f}, kBlack, 8);  // shoes
    }
    return b.takeShared("doll");
}

// ---- the rest of the house ----

std::shared_ptr<Mesh> pictureFrame() {
    // Round a canvas of 1 x 1 (the painting's own scale sizes both): a moulding in two steps.
    MeshBuilder b;
    // The unit canvas ends at 0.5 in x, y and z. As the painting's scale applies to the frame too,
    // a wide picture gets wider uprights than rails.
    const Color gilt(0.62f, 0.5f, 0.32f);
    for (float s : {-1.0f, 1.0f}) {
        // The rails run the full width and the uprights only between them, so the corners do not
        // overlap.
        b.bevelBox({-0.58f, s < 0 ? -0.58f : 0.5f, -0.5f}, {0.58f, s < 0 ? -0.5f : 0.58f, 1.0f}, 0.02f, gilt);
        b.bevelBox({s < 0 ? -0.58f : 0.5f, -0.5f, -0.5f}, {s < 0 ? -0.5f : 0.58f, 0.5f, 1.0f}, 0.02f, vary(gilt, 1, 441));
        // The inner step covers the canvas's edge from 0.48 to 0.52. It comes forward to 0.7,
        // between the canvas at 0.5 and the outer moulding at 1.0.
        b.bevelBox({-0.52f, s < 0 ? -0.52f : 0.48f, -0.5f}, {0.52f, s < 0 ? -0.48f : 0.52f, 0.7f}, 0, shade(gilt, 0.7f));
        b.bevelBox({s < 0 ? -0.52f : 0.48f, -0.48f, -0.5f}, {s < 0 ? -0.48f : 0.52f, 0.48f, 0.7f}, 0, shade(gilt, 0.7f));
    }
    return b.takeShared("picture_frame");
}

std::shared_ptr<Mesh> mirrorFrame() {
    MeshBuilder b;
    const Color wood = kWalnut;
    const float w = 0.6f, h = 0.8f, bw = 0.045f;
    for (float s : {-1.0f, 1.0f}) {
        b.bevelBox({-w / 2, s < 0 ? -h / 2 : h / 2 - bw, -0.015f}, {w / 2, s < 0 ? -h / 2 + bw : h / 2, 0.02f}, 0.01f, wood);
        b.bevelBox({s < 0 ? -w / 2 : w / 2 - bw, -h / 2 + bw, -0.015f}, {s < 0 ? -w / 2 + bw : w / 2, h / 2 - bw, 0.02f}, 0.01f,
                   vary(wood, 1, 451));
    }
    b.bevelBox({-0.16f, h / 2 - 0.01f, -0.015f}, {0.16f, h / 2 + 0.06f, 0.012f}, 0.012f, shade(wood, 0.9f));  // crest
    // A dark board closing the back. Its front is at z = 0 and the frame's at 0.02, which leaves a
    // 2 cm recess for the glass.
    b.bevelBox({-w / 2 + bw, -h / 2 + bw, -0.015f}, {w / 2 - bw, h / 2 - bw, 0.0f}, 0, shade(wood, 0.4f));
    return b.takeShared("mirror_frame");
}

std::shared_ptr<Mesh> crate() {
    MeshBuilder b;
    const Color wood(0.66f, 0.6f, 0.5f);
    const float s = 0.6f, hs = s / 2, t = 0.02f;
    for (float x : {-hs, hs - 0.05f})
        for (float z : {-hs, hs - 0.05f}) b.bevelBox({x, 0, z}, {x + 0.05f, s, z + 0.05f}, 0.006f, shade(wood, 0.85f));
    // Runs on through all planks, 1 to 12 for the walls and 13 to 15 for the lid, so each has its
    // own part number for its tone.
    int k = 0;
    for (auto [y0, y1] : {std::pair{0.02f, 0.19f}, std::pair{0.215f, 0.385f}, std::pair{0.41f, 0.58f}})
        for (float side : {-1.0f, 1.0f}) {
            // Rough planks: their edges meet the posts, so only the posts and lid get a bevel.
            b.box({-hs + 0.05f, y0, side * hs - (side > 0 ? t : 0)}, {hs - 0.05f, y1, side * hs + (side < 0 ? t : 0)},
                  vary(wood, ++k, 461, 0.3f));
            // The thickness is added or taken away by side so that the planks always lie inward of
            // the crate's outer face: 0.28 to 0.3 on one side, -0.3 to -0.28 on the other.
            b.box({side * hs - (side > 0 ? t : 0), y0, -hs + 0.05f}, {side * hs + (side < 0 ? t : 0), y1, hs - 0.05f},
                  vary(wood, ++k, 461, 0.3f));
        }
    for (float z0 : {-0.25f, -0.085f, 0.08f})
        b.bevelBox({-hs + 0.05f, s - t, z0}, {hs - 0.05f, s, z0 + 0.16f}, 0.004f, vary(wood, ++k, 461, 0.3f));
    return finishGrounded(b, "crate");
}

std::shared_ptr<Mesh> displayCabinet() {
    // A case without doors or china: glassDoor and displayChina make those. With 1.2 m of width,
    // two doors of the default 0.6 m cover it.
    MeshBuilder b;
    const Color wood = kWalnut;
    const float w = 1.2f, h = 1.9f, d = 0.45f;
    for (float s : {-1.0f, 1.0f})
        b.bevelBox({s < 0 ? -w / 2 : w / 2 - 0.03f, 0.08f, -d / 2}, {s < 0 ? -w / 2 + 0.03f : w / 2, h, d / 2}, 0.006f, wood);
    b.bevelBox({-w / 2, 0.08f, -d / 2}, {w / 2, h, -d / 2 + 0.02f}, 0, shade(wood, 0.6f));
    b.bevelBox({-w / 2 + 0.03f, 0.08f, -d / 2 + 0.02f}, {w / 2 - 0.03f, 0.1f, d / 2}, 0.004f, wood);
    b.bevelBox({-w / 2, h - 0.03f, -d / 2}, {w / 2, h, d / 2}, 0.006f, wood);
    b.bevelBox({-w / 2 - 0.03f, h, -d / 2 - 0.01f}, {w / 2 + 0.03f, h + 0.04f, d / 2 + 0.03f}, 0.014f, shade(wood, 0.9f));
    b.bevelBox({-w / 2 + 0.02f, 0, -d / 2 + 0.02f}, {w / 2 - 0.02f, 0.08f, d / 2 - 0.02f}, 0.008f, shade(wood, 0.7f));
    // The shelves are 2 cm thick round these heights, so things stand at 0.66 and 1.21.
    // displayChina uses those two figures.
    for (float y : {0.65f, 1.2f}) b.bevelBox({-w / 2 + 0.03f, y - 0.01f, -d / 2 + 0.02f}, {w / 2 - 0.03f, y + 0.01f, d / 2 - 0.02f}, 0.004f, wood);
    return finishGrounded(b, "display_cabinet");
}

std::shared_ptr<Mesh> displayChina() {
    // Good china nobody uses any more, and a doll sitting on the bottom shelf.
    MeshBuilder b;
    const Color china(0.88f, 0.86f, 0.8f);
    // Plates of radius 0.11 stand on edge on the upper shelf, hence the centre 0.11 above 1.21.
    // Turned 80 degrees and not 90, they lean back a little with their faces to the front.
    for (int i = 0; i < 4; ++i)
        b.add(makeLathe({{0, 0}, {0.06f, 0}, {0.1f, 0.012f}, {0.11f, 0.02f}, {0.1f, 0.018f}, {0, 0.008f}}, 16),
              turned(at({-0.4f + i * 0.27f, 1.21f + 0.11f, -0.16f}), 80, {1, 0, 0}), vary(china, i, 471));
    for (int i = 0; i < 3; ++i) {
        const Vector3 c(-0.35f + i * 0.35f, 0.66f, 0.02f);
        b.add(makeLathe({{0, 0}, {0.03f, 0}, {0.045f, 0.07f}, {0.04f, 0.07f}, {0.026f, 0.008f}, {0, 0.008f}}, 12), at(c), china);
        b.add(makeLathe({{0, 0}, {0.07f, 0}, {0.075f, 0.008f}, {0, 0.008f}}, 14), at(c - Vector3(0, 0.008f, 0)), china);
    }
    return b.takeShared("display_china");
}

// In the door's hinge frame: hinge on x = 0, front face on z = 0.0025; the glass is its own part.
std::shared_ptr<Mesh> glassDoor(const std::string& name, float w, float h, float side) {
    MeshBuilder b;
    const Color wood = kWalnut;
    // Unlike cabinetDoor this leaves no clearance: the frame uses the full width from the hinge
    // line.
    const float x0 = side > 0 ? 0 : -w, x1 = x0 + w, z0 = -0.0225f, z1 = 0.0025f;
    b.bevelBox({x0, h / 2 - 0.06f, z0}, {x1, h / 2, z1}, 0.006f, wood);
    b.bevelBox({x0, -h / 2, z0}, {x1, -h / 2 + 0.06f, z1}, 0.006f, wood);
    // The uprights fit between the top and bottom rails, 0.06 from each end. Together with their
    // own 0.05 of width this sets the smallest sizes makeFurnitureMesh accepts.
    b.bevelBox({x0, -h / 2 + 0.06f, z0}, {x0 + 0.05f, h / 2 - 0.06f, z1}, 0.006f, vary(wood, 1, 481));
    b.bevelBox({x1 - 0.05f, -h / 2 + 0.06f, z0}, {x1, h / 2 - 0.06f, z1}, 0.006f, vary(wood, 2, 481));
    b.bevelBox({x0 + 0.05f, -0.01f, z0 + 0.005f}, {x1 - 0.05f, 0.01f, z1 - 0.005f}, 0.004f, wood);  // glazing bar
    knob(b, {side * (w - 0.06f), 0, z1}, 0.014f, kBrass);
    return b.takeShared(name);
}

std::shared_ptr<Mesh> hallTable() {
    MeshBuilder b;
    const Color wood = kWalnut;
    const float w = 0.75f, d = 0.4f, top = 0.8f;
    b.bevelBox({-w / 2, top - 0.03f, -d / 2}, {w / 2, top, d / 2}, 0.01f, wood);
    b.bevelBox({-w / 2 + 0.03f, top - 0.15f, -d / 2 + 0.02f}, {w / 2 - 0.03f, top - 0.03f, d / 2 - 0.03f}, 0.004f,
               shade(wood, 0.85f));
    for (float x : {-w / 2 + 0.03f, w / 2 - 0.03f})
        for (float z : {-d / 2 + 0.03f, d / 2 - 0.03f}) {
            b.bevelBox({x - 0.022f, top - 0.15f, z - 0.022f}, {x + 0.022f, top - 0.03f, z + 0.022f}, 0.005f, wood);
            // The leg ends at 0.65, where the square block begins; both are derived from `top`, so
            // they stay joined if the height changes.
            turnedLeg(b, {x, 0, z}, top - 0.15f, 0.022f, wood);
        }
    return finishGrounded(b, "hall_table");
}

std::shared_ptr<Mesh> coveredChair() {
    // An armchair under a dust sheet: soft lumps, the sheet falling to a wide hem in folds.
    MeshBuilder b;
    const Color sheet(0.72f, 0.7f, 0.64f);
    b.bevelBox({-0.43f, 0, -0.4f}, {0.43f, 0.12f, 0.45f}, 0.04f, shade(sheet, 0.9f));
    b.bevelBox({-0.41f, 0.08f, -0.38f}, {0.41f, 0.48f, 0.42f}, 0.08f, sheet);
    b.bevelBox(turned(at({0, 0.66f, -0.28f}), -8, {1, 0, 0}), {0.78f, 0.6f, 0.2f}, 0.09f, vary(sheet, 1, 491));
    for (float s : {-1.0f, 1.0f}) b.rod({s * 0.36f, 0.55f, -0.36f}, {s * 0.37f, 0.55f, 0.42f}, 0.075f, vary(sheet, s > 0, 492), 10);
    for (int k = 0; k < 7; ++k) {  // folds hanging from the seat's edge
        // Seven folds every 0.12, from -0.36 to 0.36, each with its own tone. They lean inward as
        // they rise and are half sunk in the cloth, so they read as ridges and not as rods.
        const float x = -0.36f + k * 0.12f;
        b.limb({x, 0.06f, 0.45f}, {x + 0.01f, 0.42f, 0.42f}, 0.022f, vary(sheet, k, 493), 6);
    }
    return finishGrounded(b, "covered_chair");
}

std::shared_ptr<Mesh> floorLamp() {
    MeshBuilder b;
    const Color brass(0.52f, 0.44f, 0.3f), shadeCloth(0.66f, 0.56f, 0.4f);
    b.add(makeLathe({{0, 0}, {0.15f, 0}, {0.15f, 0.015f}, {0.08f, 0.04f}, {0.02f, 0.06f}, {0, 0.06f}}, 16), mat4(1), brass);
    b.rod({0, 0.05f, 0}, {0, 1.5f, 0}, 0.012f, brass, 8);
    // A pleated shade, open at both ends: outside and inside of one cone.
    b.add(makeLathe({{0.2f, 1.45f}, {0.21f, 1.44f}, {0.12f, 1.74f}, {0.11f, 1.75f}, {0.105f, 1.74f}, {0.19f, 1.46f}, {0.2f, 1.45f}}, 18),
          mat4(1), shadeCloth);
    b.ellipsoid({0, 1.55f, 0}, {0.03f, 0.04f, 0.03f}, Color(0.5f, 0.48f, 0.4f), 8);  // the dead bulb
    return finishGrounded(b, "floor_lamp");
}

}  // namespace

// ---- parameters in a name: "drawer:0.96x0.26x0.44" ----

std::vector<float> sizesAfterColon(const std::string& name, std::string& base) {
    // An empty result stands for no sizes as well as for sizes that cannot be read; `base` is set
    // in both cases. The caller tells them apart by comparing `base` with the whole name.
    std::vector<float> out;
    const auto colon = name.find(':');
    // Without a colon the position is npos and substr returns the whole name.
    base = name.substr(0, colon);
    if (colon == std::string::npos) return out;
    const char* p = name.data() + colon + 1;
    const char* end = name.data() + name.size();
    while (p < end) {
        float v = 0;
        // from_chars ignores the locale, so a point is always the decimal sign, and it stops at
        // the first character that is not part of a number, here the 'x'.
        auto [next, err] = std::from_chars(p, end, v);
        // Written as a negated range so that NaN, which from_chars can read and which fails every
        // comparison, is refused too. One bad number drops the whole list.
        if (err != std::errc() || !(v > -10 && v < 10)) return {};
        out.push_back(v);
        p = next;
        // After a number only an 'x' or the end is accepted: "0.96x0.26x0.44" gives three values,
        // "0.96m" gives none. An 'x' at the very end is let through, and "1x" counts as one value.
        if (p < end && *p != 'x') return {};
        if (p < end) ++p;
    }
    return out;
}

std::shared_ptr<Mesh> makeFurnitureMesh(const std::string& name) {
    static const std::map<std::string, std::function<std::shared_ptr<Mesh>()>> makers = {
        {"safe", safe},          {"safe_door", safeDoor},       {"sofa", sofa},
        {"bed", bedFrame},       {"bed_mattress", bedMattress}, {"bed_linen", bedLinen},
        {"wardrobe", wardrobe},  {"chest_of_drawers", chestOfDrawers},
        {"wardrobe_door_left", [] { return wardrobeDoor("wardrobe_door_left", -1, true); }},
        {"wardrobe_door_right", [] { return wardrobeDoor("wardrobe_door_right", 1, false); }},
        {"shelf", shelf},        {"shelf_books", shelfBooks},   {"chair", chair},
        {"table", table},        {"kitchen_units", kitchenUnits}, {"kitchen_worktop", kitchenWorktop},
        {"kitchen_fittings", kitchenFittings}, {"wall_units", wallUnits}, {"bathtub", bathtub},
        {"toilet", toilet},      {"washbasin", washbasin},      {"tv_cabinet", tvCabinet},
        {"crt_television", crtTelevision}, {"computer_desk", computerDesk}, {"computer", computer},
        {"crt_monitor", crtMonitor}, {"screen_glass", screenGlass}, {"baby_bed", babyBedFrame}, {"baby_bed_linen", babyBedLinen},
        {"doll", doll},          {"picture_frame", pictureFrame}, {"mirror_frame", mirrorFrame},
        {"crate", crate},        {"display_cabinet", displayCabinet}, {"display_china", displayChina},
        {"hall_table", hallTable}, {"covered_chair", coveredChair}, {"floor_lamp", floorLamp},
    };
    if (auto it = makers.find(name); it != makers.end()) return it->second();
    std::string base;
    const std::vector<float> v = sizesAfterColon(name, base);
    if (base == "drawer") {
        if (name == base) return drawer(name, 0.5f, 0.2f, 0.4f);
        if (v.size() == 3 && v[0] > 0.05f && v[1] > 0.05f && v[2] > 0.05f) return drawer(name, v[0], v[1], v[2]);
    }
    if (base == "cabinet_door" || base == "cabinet_door_cream") {
        const Color c = base == "cabinet_door" ? kOak : kCream;
        if (name == base) return cabinetDoor(name, 0.6f, 0.64f, 1, c);
        if (v.size() == 3 && v[0] > 0.05f && v[1] > 0.05f && (v[2] == 1 || v[2] == -1))
            return cabinetDoor(name, v[0], v[1], v[2], c);
    }
    if (base == "glass_door") {
        if (name == base) return glassDoor(name, 0.6f, 1.78f, 1);
        if (v.size() == 3 && v[0] > 0.12f && v[1] > 0.14f && (v[2] == 1 || v[2] == -1)) return glassDoor(name, v[0], v[1], v[2]);
    }
    return makeDoorMesh(name);
}

}  // namespace hex::assets
