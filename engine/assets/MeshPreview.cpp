/*
 * Draws a mesh into a small picture on the CPU, and lays such pictures of the named meshes out on
 * one sheet. renderMeshPreview turns the vertices to the viewer, fits them to the picture, then
 * fills each front-facing triangle pixel by pixel against a depth buffer, without perspective. Row
 * 0 is the bottom of a picture, so y needs no flip while drawing, but the sheet has to count its
 * rows from the top down.
 */
#include "engine/assets/MeshPreview.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/assets/AssetNames.h"
#include "engine/assets/MeshMaker.h"

namespace hex::assets {

Texture renderMeshPreview(const Mesh& mesh, int size, float yaw) {
    Texture t;
    t.width = t.height = std::max(1, size);
    t.pixels.assign(static_cast<size_t>(size) * size * 4, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint8_t* p = &t.pixels[(static_cast<size_t>(y) * size + x) * 4];
            p[0] = p[1] = p[2] = static_cast<uint8_t>(40 + 30 * y / size);
            p[3] = 255;
        }
    if (mesh.positions.empty()) return t;
    const float a = yaw * 3.14159265f / 180.0f, ca = std::cos(a), sa = std::sin(a);
    // The viewer stands at +z looking toward -z; in our left-handed axes its right is -x.
    auto view = [&](Vector3 p) {
        const float x = p.x * ca + p.z * sa, z = -p.x * sa + p.z * ca;
        return Vector3(-x, p.y, z);
    };
    Vector3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    std::vector<Vector3> v(mesh.positions.size());
    for (size_t i = 0; i < v.size(); ++i) {
        v[i] = view(mesh.positions[i]);
        lo = glm::min(lo, v[i]);
        hi = glm::max(hi, v[i]);
    }
    // One extent serves both axes, so proportions hold, and the 1.1 leaves a margin: a mesh 2
    // units tall in a 200 pixel picture covers 200 / 2.2, about 182 pixels. The 1e-4 keeps a mesh
    // with no width or height from dividing by zero.
    const float extent = std::max({hi.x - lo.x, hi.y - lo.y, 1e-4f}) * 1.1f;
    const Vector2 mid((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f);
    for (auto& p : v) {
        p.x = (p.x - mid.x) / extent * size + size * 0.5f;
        p.y = (p.y - mid.y) / extent * size + size * 0.5f;
    }
    // Larger z is nearer the viewer, so the buffer starts at the lowest float. z stays in mesh
    // units, as it is only compared.
    std::vector<float> depth(static_cast<size_t>(size) * size, -std::numeric_limits<float>::max());
    const Vector3 light = glm::normalize(Vector3(-0.4f, 0.7f, 0.6f));
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t ia = mesh.indices[i], ib = mesh.indices[i + 1], ic = mesh.indices[i + 2];
        if (ia >= v.size() || ib >= v.size() || ic >= v.size()) continue;
        const Vector3 A = v[ia], B = v[ib], C = v[ic];
        // Twice the signed area, positive when A, B, C run counter-clockwise in the picture:
        // (0,0), (10,0), (0,10) gives 100. Dropping zero as well keeps the weights below from
        // dividing by it.
        const float area = (B.x - A.x) * (C.y - A.y) - (C.x - A.x) * (B.y - A.y);
        if (area <= 0) continue;  // seen from behind
        // Normals go through the same turn as the positions, which works because `view` has no
        // shift in it. mesh.normals needs an entry for each position. The tiny offset keeps
        // normals that cancel out to zero from normalising to NaN.
        const Vector3 n = glm::normalize(view(mesh.normals[ia] + mesh.normals[ib] + mesh.normals[ic]) + Vector3(1e-6f));
        const float shade = 0.25f + 0.75f * std::max(0.0f, glm::dot(n, light));
        Color c(1, 1, 1);
        // Colours count only when there is one per position; otherwise the triangle stays white.
        if (!mesh.colors.empty() && mesh.colors.size() == mesh.positions.size()) {
            const Color &x = mesh.colors[ia], &y = mesh.colors[ib], &z = mesh.colors[ic];
            c = Color((x.r + y.r + z.r) / 3, (x.g + y.g + z.g) / 3, (x.b + y.b + z.b) / 3);
        }
        const int x0 = std::max(0, static_cast<int>(std::min({A.x, B.x, C.x})));
        const int x1 = std::min(size - 1, static_cast<int>(std::max({A.x, B.x, C.x})));
        const int y0 = std::max(0, static_cast<int>(std::min({A.y, B.y, C.y})));
        const int y1 = std::min(size - 1, static_cast<int>(std::max({A.y, B.y, C.y})));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float px = x + 0.5f, py = y + 0.5f;
                // Each weight is the share of the triangle lying opposite its corner. For the
                // triangle (0,0), (10,0), (0,10), pixel (2,2) has its centre at (2.5,2.5) and gets
                // 0.5, 0.25 and 0.25; a negative weight means the centre is outside.
                const float w0 = ((B.x - px) * (C.y - py) - (C.x - px) * (B.y - py)) / area;
                const float w1 = ((C.x - px) * (A.y - py) - (A.x - px) * (C.y - py)) / area;
                const float w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                const float z = A.z * w0 + B.z * w1 + C.z * w2;
                float& d = depth[static_cast<size_t>(y) * size + x];
                if (z <= d) continue;
                d = z;
                uint8_t* p = &t.pixels[(static_cast<size_t>(y) * size + x) * 4];
                p[0] = static_cast<uint8_t>(std::clamp(c.r * shade, 0.0f, 1.0f) * 255);
                p[1] = static_cast<uint8_t>(std::clamp(c.g * shade, 0.0f, 1.0f) * 255);
                p[2] = static_cast<uint8_t>(std::clamp(c.b * shade, 0.0f, 1.0f) * 255);
            }
    }
    return t;
}

Texture makeMeshContactSheet(int cell, int columns) {
    const int count = static_cast<int>(std::size(kMeshNames));
    // Rounds up, so 11 names in 5 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    Texture sheet;
    sheet.width = columns * cell;
    sheet.height = rows * cell;
    sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 255);
    for (int i = 0; i < count; ++i) {
        auto mesh = makeMesh(kMeshNames[i].name);
        if (!mesh) continue;
        // The picture is 4 pixels smaller than its cell, which leaves a 2 pixel white border on
        // each side; `cell` must therefore be above 4.
        const Texture pic = renderMeshPreview(*mesh, cell - 4);
        const int ox = (i % columns) * cell + 2, oy = (rows - 1 - i / columns) * cell + 2;
        for (int y = 0; y < pic.height; ++y)
            std::copy_n(&pic.pixels[static_cast<size_t>(y) * pic.width * 4], pic.width * 4,
                        &sheet.pixels[(static_cast<size_t>(oy + y) * sheet.width + ox) * 4]);
    }
    return sheet;
}

}  // namespace hex::assets
