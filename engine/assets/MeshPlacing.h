#pragma once
// Small helpers the mesh makers place and tint their parts with.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Math.h"

namespace hex::assets {

/// A move to `p`.
inline glm::mat4 at(Vector3 p) { return glm::translate(glm::mat4(1), p); }
/// `m`, then a turn of `degrees` about `axis`.
inline glm::mat4 turned(const glm::mat4& m, float degrees, Vector3 axis) {
    return glm::rotate(m, glm::radians(degrees), axis);
}
/// The colour `k` times as bright, its alpha kept.
inline Color shade(const Color& c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }

}  // namespace hex::assets
