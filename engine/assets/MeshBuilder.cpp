/*
 * Generates triangle meshes for simple shapes and merges them, placed and coloured, into one
 * larger mesh. Each shape function appends vertices to a fresh Mesh, then joins them through
 * addTriangle, which reads positions and normals back by index, so the vertices must exist before
 * the triangle. Boxes are built from flat quads, while the round shapes are outlines handed to
 * makeLathe. The MeshBuilder methods make such a part in its own space and pass it to add, which
 * transforms it, tints it and appends it to mesh_. That mesh keeps growing until take hands it
 * over and leaves the builder empty.
 */
#include "engine/assets/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace hex::assets {
namespace {

constexpr float kPi = 3.14159265358979f;

// Our axes are left-handed, so a triangle counter-clockwise seen from outside has
// cross(c - a, b - a) pointing out. Triangles are ordered against the normal they should face, and
// slivers of no area (poles, tips) are dropped.
void addTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
    const Vector3 &pa = m.positions[a], &pb = m.positions[b], &pc = m.positions[c];
    // With a = (0,0,0), b = (1,0,0), c = (1,1,0) this gives (0,0,-1), so a face whose normals
    // point to -z keeps its order and one facing +z is flipped.
    const Vector3 face = glm::cross(pc - pa, pb - pa);
    // The limit is on the squared length of the cross product, which is twice the area, so
    // triangles below about 5e-8 square units are dropped.
    if (glm::dot(face, face) < 1e-14f) return;
    // Only the sign of the dot product matters, so the sum is not normalised. If the normals
    // cancel out, the dot product is 0 and the given order stands.
    const Vector3 want = m.normals[a] + m.normals[b] + m.normals[c];
    if (glm::dot(face, want) >= 0) {
        m.indices.insert(m.indices.end(), {a, b, c});
    } else {
        m.indices.insert(m.indices.end(), {a, c, b});
    }
}

uint32_t addVertex(Mesh& m, Vector3 p, Vector3 n, Vector2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<uint32_t>(m.positions.size() - 1);
}

// One flat face from four corners in order around it.
void addFace(Mesh& m, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 n, Vector2 size) {
    // Every face gets four vertices of its own even where corners coincide with a neighbour's,
    // because a shared vertex could hold only one normal and the edge would shade as rounded.
    const uint32_t i0 = addVertex(m, p0, n, {0, 0}), i1 = addVertex(m, p1, n, {size.x, 0});
    const uint32_t i2 = addVertex(m, p2, n, {size.x, size.y}), i3 = addVertex(m, p3, n, {0, size.y});
    addTriangle(m, i0, i1, i2);
    addTriangle(m, i0, i2, i3);
}

// An axis-aligned box; uvs in metres along each face so textures keep their scale.
void addBox(Mesh& m, Vector3 lo, Vector3 hi, bool unitUvs) {
    // lo must not exceed hi on any axis. The normals are fixed per side, so swapped corners would
    // put each face on the opposite side with its normal pointing inwards.
    const Vector3 s = hi - lo;
    auto sz = [&](float a, float b) { return unitUvs ? Vector2(1, 1) : Vector2(a, b); };
    // Each face: corners counter-clockwise as seen from outside (the ordering is also checked).
    addFace(m, {lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}, {0, 0, -1}, sz(s.x, s.y));
    addFace(m, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {0, 0, 1}, sz(s.x, s.y));
    addFace(m, {lo.x, lo.y, hi.z}, {lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}, {-1, 0, 0}, sz(s.z, s.y));
    addFace(m, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}, {1, 0, 0}, sz(s.z, s.y));
    addFace(m, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, {0, 1, 0}, sz(s.x, s.z));
    addFace(m, {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, lo.y, lo.z}, {lo.x, lo.y, lo.z}, {0, -1, 0}, sz(s.x, s.z));
}

// Planar uvs in metres: the two axes across the face's main direction.
Vector2 planarUv(Vector3 p, Vector3 n) {
    const Vector3 a = glm::abs(n);
    // Ties go to x first, then y. A corner normal with three equal components therefore maps to
    // (z, y). Because uvs come from position, faces projected along the same axis continue each
    // other's texture.
    if (a.x >= a.y && a.x >= a.z) return {p.z, p.y};
    if (a.y >= a.z) return {p.x, p.z};
    return {p.x, p.y};
}

void addPlanarFace(Mesh& m, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 n) {
    const uint32_t i0 = addVertex(m, p0, n, planarUv(p0, n)), i1 = addVertex(m, p1, n, planarUv(p1, n));
    const uint32_t i2 = addVertex(m, p2, n, planarUv(p2, n)), i3 = addVertex(m, p3, n, planarUv(p3, n));
    addTriangle(m, i0, i1, i2);
    addTriangle(m, i0, i2, i3);
}

}  // namespace

Mesh makeBevelBox(Vector3 lo, Vector3 hi, float bevel) {
    Mesh m;
    const Vector3 a = glm::min(lo, hi), b = glm::max(lo, hi);
    const Vector3 size = b - a;
    // Capping at 45% of the shortest side keeps opposite bevels apart. A 1 x 2 x 0.2 box with
    // bevel 0.5 gets e = 0.09, leaving a flat strip of 0.02 across its thin side.
    const float e = std::min(bevel, 0.45f * std::min({size.x, size.y, size.z}));
    // A zero or negative bevel, or a box with no thickness, ends up here and becomes a plain box
    // with uvs measured from each face's corner.
    if (e <= 1e-5f) {
        addBox(m, a, b, false);
        return m;
    }
    // Per axis: the face plane on either side and the inner edge of the bevel.
    auto plane = [&](int axis, float s) { return s > 0 ? b[axis] : a[axis]; };
    auto inner = [&](int axis, float s) { return s > 0 ? b[axis] - e : a[axis] + e; };
    // i, j and k must be 0, 1 and 2 in some order so that every component of p gets written.
    auto point = [](int i, float vi, int j, float vj, int k, float vk) {
        Vector3 p;
        p[i] = vi;
        p[j] = vj;
        p[k] = vk;
        return p;
    };
    for (int ax = 0; ax < 3; ++ax) {
        const int j = (ax + 1) % 3, k = (ax + 2) % 3;
        for (float s : {-1.0f, 1.0f}) {
            Vector3 n(0);
            n[ax] = s;
            const float p = plane(ax, s);
            // The same corner order serves both sides of the box. It suits the negative side as it
            // stands, and addTriangle turns the triangles round for the positive one.
            addPlanarFace(m, point(ax, p, j, inner(j, -1), k, inner(k, -1)), point(ax, p, j, inner(j, 1), k, inner(k, -1)),
                          point(ax, p, j, inner(j, 1), k, inner(k, 1)), point(ax, p, j, inner(j, -1), k, inner(k, 1)), n);
        }
    }
    // The twelve edge strips, each between two faces, running along the third axis.
    for (int ax = 0; ax < 3; ++ax) {
        // The pairs (ax, c) run through xy, yz and zx, so each pair of axes comes up once, and the
        // four sign combinations give its four parallel edges.
        const int c = (ax + 1) % 3, k = (ax + 2) % 3;
        for (float sa : {-1.0f, 1.0f})
            for (float sc : {-1.0f, 1.0f}) {
                Vector3 n(0);
                n[ax] = sa;
                n[c] = sc;
                addPlanarFace(m, point(ax, plane(ax, sa), c, inner(c, sc), k, inner(k, -1)),
                              point(ax, plane(ax, sa), c, inner(c, sc), k, inner(k, 1)),
                              point(ax, inner(ax, sa), c, plane(c, sc), k, inner(k, 1)),
                              point(ax, inner(ax, sa), c, plane(c, sc), k, inner(k, -1)), glm::normalize(n));
            }
    }
    // The eight corner triangles.
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                const Vector3 n = glm::normalize(Vector3(sx, sy, sz));
                // Each corner point lies on one face plane and is inset by e on the other two
                // axes, which is exactly where a face and two edge strips meet, so the triangle
                // closes the gap.
                const Vector3 px(plane(0, sx), inner(1, sy), inner(2, sz)), py(inner(0, sx), plane(1, sy), inner(2, sz));
                const Vector3 pz(inner(0, sx), inner(1, sy), plane(2, sz));
                const uint32_t i0 = addVertex(m, px, n, planarUv(px, n)), i1 = addVertex(m, py, n, planarUv(py, n));
                const uint32_t i2 = addVertex(m, pz, n, planarUv(pz, n));
                addTriangle(m, i0, i1, i2);
            }
    return m;
}

Mesh makeBox() {
    Mesh m;
    addBox(m, Vector3(-0.5f), Vector3(0.5f), true);
    return m;
}

Mesh makePlane() {
    Mesh m;
    addFace(m, {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {0, 1, 0}, {1, 1});
    return m;
}

Mesh makeQuad() {
    Mesh m;
    addFace(m, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1}, {1, 1});
    return m;
}

Mesh makeLathe(const std::vector<ProfilePoint>& profileIn, int sides) {
    Mesh m;
    sides = std::max(3, sides);
    std::vector<ProfilePoint> profile = profileIn;
    const size_t n = profile.size();
    if (n < 2) return m;
    // Normals the outline did not give: perpendicular to the outline through the neighbours.
    for (size_t i = 0; i < n; ++i) {
        // A zero normal means not given. Only r and y of the neighbours are read below, so filling
        // in normals during the loop does not affect later points.
        if (glm::dot(profile[i].normal, profile[i].normal) > 0) continue;
        const ProfilePoint& prev = profile[i == 0 ? 0 : i - 1];
        const ProfilePoint& next = profile[i + 1 < n ? i + 1 : n - 1];
        Vector2 d(next.r - prev.r, next.y - prev.y);
        // The outline should run from bottom to top: going up from (0.5, -0.5) to (0.5, 0.5) gives
        // d = (0, 1) and the normal (1, 0), away from the axis. A downward outline would turn the
        // surface inside out.
        Vector2 nn(d.y, -d.x);
        if (glm::dot(nn, nn) < 1e-12f) nn = Vector2(1, 0);
        profile[i].normal = glm::normalize(nn);
    }
    std::vector<float> along(n, 0);
    for (size_t i = 1; i < n; ++i)
        along[i] = along[i - 1] + std::hypot(profile[i].r - profile[i - 1].r, profile[i].y - profile[i - 1].y);
    // The floor avoids dividing by zero when all the outline points coincide.
    const float total = std::max(along.back(), 1e-6f);
    for (size_t i = 0; i < n; ++i) {
        const Vector2 pn = glm::normalize(profile[i].normal);
        // The loop includes s == sides, repeating the first column of vertices at the seam. They
        // share a position but need u = 1 instead of 0, or the last strip would run the whole
        // texture backwards.
        for (int s = 0; s <= sides; ++s) {
            const float a = 2 * kPi * s / sides;
            const float cs = std::cos(a), sn = std::sin(a);
            addVertex(m, {profile[i].r * cs, profile[i].y, profile[i].r * sn}, {pn.x * cs, pn.y, pn.x * sn},
                      {static_cast<float>(s) / sides, along[i] / total});
        }
    }
    const uint32_t ring = static_cast<uint32_t>(sides + 1);
    for (uint32_t i = 0; i + 1 < n; ++i)
        for (uint32_t s = 0; s < static_cast<uint32_t>(sides); ++s) {
            // With 4 sides a ring has 5 vertices, so i = 1, s = 2 gives a = 7, b = 8, c = 12, d =
            // 13. Where a ring has radius 0 its vertices coincide, and addTriangle drops one of
            // the two triangles.
            const uint32_t a = i * ring + s, b = a + 1, c = a + ring, d = c + 1;
            addTriangle(m, a, b, d);
            addTriangle(m, a, d, c);
        }
    return m;
}

Mesh makeCylinder(int sides) {
    // Each rim point appears twice, with the cap's normal and then the wall's, to keep the edge
    // sharp. The zero-length step between the copies yields no triangles. The outline is 2 long,
    // so the wall takes v from 0.25 to 0.75.
    return makeLathe({{0, -0.5f, {0, -1}}, {0.5f, -0.5f, {0, -1}}, {0.5f, -0.5f, {1, 0}}, {0.5f, 0.5f, {1, 0}},
                      {0.5f, 0.5f, {0, 1}}, {0, 0.5f, {0, 1}}},
                     sides);
}

Mesh makeCone(int sides) {
    // The slope runs from (0.5, -0.5) to (0, 0.5), a step of (-0.5, 1), and (1, 0.5) is
    // perpendicular to it, pointing outwards.
    const Vector2 side = glm::normalize(Vector2(1.0f, 0.5f));
    return makeLathe({{0, -0.5f, {0, -1}}, {0.5f, -0.5f, {0, -1}}, {0.5f, -0.5f, side}, {0, 0.5f, side}}, sides);
}

Mesh makeCapsule(int sides, float radius, float halfLength) {
    std::vector<ProfilePoint> p;
    // 16 sides give 4 rings per cap, in steps of 22.5 degrees. At least two are kept so that a cap
    // with few sides still bulges.
    const int rings = std::max(2, sides / 4);
    for (int i = 0; i <= rings; ++i) {  // bottom cap, from the pole up to the equator
        const float a = -kPi / 2 + (kPi / 2) * i / rings;
        p.push_back({radius * std::cos(a), -halfLength + radius * std::sin(a), {std::cos(a), std::sin(a)}});
    }
    // The top cap starts with the equator again, and the gap between the two equators forms the
    // straight wall. With halfLength 0 they coincide, their triangles vanish and a sphere remains.
    for (int i = 0; i <= rings; ++i) {
        const float a = (kPi / 2) * i / rings;
        p.push_back({radius * std::cos(a), halfLength + radius * std::sin(a), {std::cos(a), std::sin(a)}});
    }
    return makeLathe(p, sides);
}

Mesh makeSphere(int segments) { return makeCapsule(segments, 0.5f, 0.0f); }

Mesh makeStairs(int steps) {
    Mesh m;
    steps = std::max(1, steps);
    for (int k = 0; k < steps; ++k) {
        // The flight fits a unit cube, rising towards +z, and each step is a solid block down to y
        // = 0. With 4 steps, k = 1 covers z from 0.25 to 0.5 and is 0.5 high.
        const float z0 = static_cast<float>(k) / steps, z1 = static_cast<float>(k + 1) / steps;
        addBox(m, {-0.5f, 0, z0}, {0.5f, z1, z1}, false);
    }
    return m;
}

void MeshBuilder::add(const Mesh& part, const glm::mat4& t, const Color& colour) {
    // Taken before anything is appended, since the part's indices count from its own first vertex
    // and must be shifted past those already here.
    const uint32_t base = static_cast<uint32_t>(mesh_.positions.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling, as
    // ellipsoid uses, where the plain matrix would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(t)));
    // A negative determinant, as from a scale of (-1, 1, 1), reverses the winding, so two indices
    // of each triangle are swapped below to keep it facing outwards.
    const bool mirrored = glm::determinant(glm::mat3(t)) < 0;
    for (size_t i = 0; i < part.positions.size(); ++i) {
        mesh_.positions.push_back(Vector3(t * glm::vec4(part.positions[i], 1)));
        Vector3 nn = normalMatrix * part.normals[i];
        mesh_.normals.push_back(glm::dot(nn, nn) > 0 ? glm::normalize(nn) : Vector3(0, 1, 0));
        mesh_.uvs.push_back(i < part.uvs.size() ? part.uvs[i] : Vector2(0));
        mesh_.colors.push_back(colour);
    }
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        const uint32_t a = base + part.indices[i], b = base + part.indices[i + 1], c = base + part.indices[i + 2];
        if (mirrored) {
            mesh_.indices.insert(mesh_.indices.end(), {a, c, b});
        } else {
            mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
        }
    }
}

void MeshBuilder::box(Vector3 lo, Vector3 hi, const Color& colour) {
    Mesh part;
    addBox(part, glm::min(lo, hi), glm::max(lo, hi), false);
    add(part, glm::mat4(1), colour);
}

void MeshBuilder::bevelBox(Vector3 lo, Vector3 hi, float bevel, const Color& colour) {
    add(makeBevelBox(lo, hi, bevel), glm::mat4(1), colour);
}

void MeshBuilder::bevelBox(const glm::mat4& transform, Vector3 size, float bevel, const Color& colour) {
    // The box is centred on the origin, so the transform's translation sets its centre. Any scale
    // in the transform stretches the bevel too.
    add(makeBevelBox(-0.5f * size, 0.5f * size, bevel), transform, colour);
}

void MeshBuilder::ellipsoid(Vector3 centre, Vector3 radii, const Color& colour, int segments) {
    // The sphere has radius 0.5, hence the doubled radii. Scaling is applied before the
    // translation, so the centre stays where it was asked for.
    add(makeSphere(segments), glm::scale(glm::translate(glm::mat4(1), centre), radii * 2.0f), colour);
}

glm::mat4 alongSegment(Vector3 a, Vector3 b) {
    // The result maps the y axis from 0 to 1 onto the segment from a to b. For a segment too short
    // to have a direction it only moves to a, without rotation or scale.
    const Vector3 d = b - a;
    const float len = glm::length(d);
    glm::mat4 m = glm::translate(glm::mat4(1), a);
    if (len < 1e-6f) return m;
    const Vector3 dir = d / len, up(0, 1, 0);
    const float c = glm::dot(up, dir);
    // Near straight down or up the cross product with up is almost zero and gives no usable axis.
    // Down is handled as a half turn about x, and up needs no rotation.
    if (c < -0.9999f) {
        m = glm::rotate(m, kPi, Vector3(1, 0, 0));
    } else if (c < 0.9999f) {
        m = glm::rotate(m, std::acos(c), glm::normalize(glm::cross(up, dir)));
    }
    return glm::scale(m, Vector3(1, len, 1));
}

void MeshBuilder::limb(Vector3 a, Vector3 b, float radius, const Color& colour, int sides) {
    const float len = glm::length(b - a);
    Mesh part = makeCapsule(sides, radius, len * 0.5f);
    // Capsule centred at 0 along y; move it onto the segment without stretching its round ends.
    glm::mat4 m = alongSegment(a, b);
    // Cancels the length scale from alongSegment, so y is back in real units. The limit matches
    // the one there, because a shorter segment was never scaled. The round ends reach radius
    // beyond a and b.
    m = glm::scale(m, Vector3(1, len > 1e-6f ? 1.0f / len : 1.0f, 1));
    add(part, glm::translate(m, Vector3(0, len * 0.5f, 0)), colour);
}

void MeshBuilder::rod(Vector3 a, Vector3 b, float radius, const Color& colour, int sides) {
    // The cylinder has diameter 1 and height 1. It is first lifted to span y from 0 to 1, then
    // stretched, so its flat ends land on a and b.
    glm::mat4 m = glm::scale(alongSegment(a, b), Vector3(radius * 2, 1, radius * 2));
    add(makeCylinder(sides), glm::translate(m, Vector3(0, 0.5f, 0)), colour);
}

Mesh MeshBuilder::take(const std::string& name) {
    Mesh out = std::move(mesh_);
    // A moved-from mesh has no guaranteed contents, so it is replaced with a new one, and the next
    // add starts again from index 0.
    mesh_ = Mesh();
    out.name = name;
    return out;
}

std::shared_ptr<Mesh> MeshBuilder::takeShared(const std::string& name) {
    return std::make_shared<Mesh>(take(name));
}

}  // namespace hex::assets
