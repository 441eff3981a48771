/*
 * Turns collider settings into usable geometry: checked lengths, world poses, and triangles for
 * capsules and spheres. A collider takes its pose from shapePose and passes it on to
 * appendCapsule, which adds to the caller's arrays and leaves what is there untouched.
 */
#include "engine/physics/ShapeUtil.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace hex {

float saneLength(const Component& c, const char* field, float value) {
    // Negative lengths fail here as well, and infinity becomes the minimum rather than a huge
    // shape.
    if (std::isfinite(value) && value >= kMinExtent) return value;
    c.engine().log().warn("physics: " + c.typeName() + " on '" + c.object().path() + "' has " + field + " " +
                          std::to_string(value) + "; using " + std::to_string(kMinExtent) + " m instead");
    return kMinExtent;
}

void shapePose(const Component& c, const Vector3& center, Vector3& position, Quaternion& rotation,
               Vector3& scale) {
    const Transform& t = c.transform();
    rotation = t.rotation();
    scale = t.lossyScale();
    // The offset is scaled along the object's own axes before it is turned: center (1, 0, 0) under
    // scale 2 lands 2 units out along the turned x axis.
    position = t.position() + rotation * (center * scale);
}

void appendCapsule(const Vector3& position, const Quaternion& rotation, int axis, float radius, float halfHeight,
                   std::vector<Vector3>& vertices, std::vector<int>& indices) {
    // Rings from pole to pole; the upper half is shifted up by halfHeight, the lower half down.
    constexpr int kSides = 12, kRings = 8;
    // New indices count from here, so shapes already in the arrays keep theirs.
    const int base = static_cast<int>(vertices.size());
    auto axisVec = [&](float a, float b, float up) {
        // a, b across the axis, up along it.
        Vector3 v;
        if (axis == 0) v = Vector3(up, a, b);
        else if (axis == 2) v = Vector3(a, b, up);
        else v = Vector3(a, up, b);
        return position + rotation * v;
    };
    for (int r = 0; r <= kRings; ++r) {
        const float phi = 3.14159265f * static_cast<float>(r) / kRings;  // 0 at the top pole
        // Ring 4 is the equator and goes up with the top half while ring 5 goes down, so the band
        // between them forms the side wall.
        const float up = std::cos(phi) * radius + (r <= kRings / 2 ? halfHeight : -halfHeight);
        const float ring = std::sin(phi) * radius;
        for (int s = 0; s < kSides; ++s) {
            const float th = 6.2831853f * static_cast<float>(s) / kSides;
            vertices.push_back(axisVec(std::cos(th) * ring, std::sin(th) * ring, up));
        }
    }
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSides; ++s) {
            // The modulo closes the ring: side 11 is joined to side 0. At a pole the ring shrinks
            // to a point, so one triangle of each pair there has practically no area.
            const int a = base + r * kSides + s, b = base + r * kSides + (s + 1) % kSides;
            const int c2 = a + kSides, d = b + kSides;
            indices.insert(indices.end(), {a, c2, b, b, c2, d});
        }
}

}  // namespace hex
