#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace hex::assets {

/// A point of a surface of revolution's outline: radius from the y axis, height, and the outline's
/// outward normal there (radial, up); a zero normal is worked out from the neighbours.
struct ProfilePoint {
    float r, y;
    Vector2 normal = Vector2(0);
};

// Primitives (see AssetNames.h for sizes). `sides` is clamped to a sane range by the caller.
Mesh makeBox();
Mesh makePlane();
Mesh makeQuad();
Mesh makeCylinder(int sides);
Mesh makeCone(int sides);
Mesh makeSphere(int segments);
Mesh makeCapsule(int sides, float radius = 0.5f, float halfLength = 0.5f);
Mesh makeStairs(int steps);
/// A box from `lo` to `hi` with every edge cut at 45 degrees by `bevel` metres, so a light catches the
/// edges; uvs in metres, projected along each face from the box's own position (neighbouring parts
/// show different stretches of a texture).
Mesh makeBevelBox(Vector3 lo, Vector3 hi, float bevel);
/// Revolves `profile` (bottom to top) about the y axis. Points with radius 0 close the surface.
Mesh makeLathe(const std::vector<ProfilePoint>& profile, int sides);

/// Gathers parts into one mesh, each moved by a matrix and painted one colour.
class MeshBuilder {
public:
    void add(const Mesh& part, const glm::mat4& transform, const Color& colour);
    /// A box from `lo` to `hi` (axis-aligned).
    void box(Vector3 lo, Vector3 hi, const Color& colour);
    /// A bevelled box from `lo` to `hi` (axis-aligned); see makeBevelBox.
    void bevelBox(Vector3 lo, Vector3 hi, float bevel, const Color& colour);
    /// A bevelled box of `size` centred on the origin of `transform` (turned or tilted parts).
    void bevelBox(const glm::mat4& transform, Vector3 size, float bevel, const Color& colour);
    /// An ellipsoid with these radii around `centre`.
    void ellipsoid(Vector3 centre, Vector3 radii, const Color& colour, int segments = 16);
    /// A rounded limb of `radius` from a to b.
    void limb(Vector3 a, Vector3 b, float radius, const Color& colour, int sides = 10);
    /// A round rod (capped cylinder) of `radius` from a to b.
    void rod(Vector3 a, Vector3 b, float radius, const Color& colour, int sides = 8);
    Mesh take(const std::string& name);
    /// The same, ready to hand to the asset library.
    std::shared_ptr<Mesh> takeShared(const std::string& name);

private:
    Mesh mesh_;
};

/// Matrix that takes the +y axis to the direction a -> b, scaled so y 0..1 spans it, at a.
glm::mat4 alongSegment(Vector3 a, Vector3 b);

}  // namespace hex::assets
