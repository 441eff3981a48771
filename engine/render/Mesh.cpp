/*
 * Finds a mesh's bounds in its own space by scanning the positions on each call; without positions
 * both corners are zero.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace hex {

Vector3 Mesh::boundsMin() const {
    if (positions.empty()) return Vector3(0);
    Vector3 m = positions[0];
    for (auto& p : positions) m = glm::min(m, p);
    return m;
}

Vector3 Mesh::boundsMax() const {
    if (positions.empty()) return Vector3(0);
    Vector3 m = positions[0];
    for (auto& p : positions) m = glm::max(m, p);
    return m;
}

}  // namespace hex
