#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>

namespace hex {

namespace {

// `c` is the quad's centre, `u` and `v` reach from it to the edges, so they are half the side
// lengths. Vertices are not shared between quads, which gives each face its own flat normal and
// texture coordinates.
void addQuad(Mesh& m, const Vector3& c, const Vector3& u, const Vector3& v, const Vector3& n, const Vector2& uvSize,
             const Color& color) {
    // Taken before the corners are added, so the indices point at this quad's own vertices.
    const auto base = uint32_t(m.positions.size());
    const Vector3 corners[4] = {c - u - v, c + u - v, c + u + v, c - u + v};
    const Vector2 uvs[4] = {{0, 0}, {uvSize.x, 0}, {uvSize.x, uvSize.y}, {0, uvSize.y}};
    for (int i = 0; i < 4; ++i) {
        m.positions.push_back(corners[i]);
        m.normals.push_back(n);
        m.uvs.push_back(uvs[i]);
        m.colors.push_back(color);
    }
    // Wound so that cross(b - a, c - a) points along the normal.
    if (glm::dot(glm::cross(u, v), n) >= 0)
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    else
        m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

// Clamps before scaling so bright colours do not wrap round; 0.5 becomes 127.5 and rounds to 128.
uint8_t byte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::shared_ptr<Mesh> makeBoxMesh(const Vector3& size, const Color& color) {
    auto m = std::make_shared<Mesh>();
    m->name = "box";
    const Vector3 h = size * 0.5f;
    // Half extents serve both as a face's offset from the centre and as its half edges.
    const Vector3 X(h.x, 0, 0), Y(0, h.y, 0), Z(0, 0, h.z);
    // Texture coordinates in metres so a tiled texture keeps its scale on any box.
    // u runs to the right as each face is seen from outside.
    addQuad(*m, Z, -X, Y, {0, 0, 1}, {size.x, size.y}, color);
    addQuad(*m, -Z, X, Y, {0, 0, -1}, {size.x, size.y}, color);
    addQuad(*m, X, Z, Y, {1, 0, 0}, {size.z, size.y}, color);
    addQuad(*m, -X, -Z, Y, {-1, 0, 0}, {size.z, size.y}, color);
    addQuad(*m, Y, X, Z, {0, 1, 0}, {size.x, size.z}, color);
    addQuad(*m, -Y, X, -Z, {0, -1, 0}, {size.x, size.z}, color);
    return m;
}

std::shared_ptr<Mesh> makePlaneMesh(const Vector2& size, const Color& color) {
    auto m = std::make_shared<Mesh>();
    m->name = "plane";
    // x cross z points down, so addQuad() takes its second winding to face +y. The texture spans
    // the plane once whatever its size, unlike the box's.
    addQuad(*m, Vector3(0), Vector3(size.x * 0.5f, 0, 0), Vector3(0, 0, size.y * 0.5f), {0, 1, 0}, {1, 1}, color);
    return m;
}

std::shared_ptr<Texture> makeCheckerTexture(int size, int cells, const Color& a, const Color& b) {
    auto t = std::make_shared<Texture>();
    t->name = "checker";
    t->width = t->height = std::max(size, 1);
    // At least one pixel, as it divides below: 8 pixels in 4 cells gives squares of 2.
    const int cell = std::max(1, t->width / std::max(cells, 1));
    t->pixels.resize(size_t(t->width) * size_t(t->height) * 4);
    for (int y = 0; y < t->height; ++y)
        for (int x = 0; x < t->width; ++x) {
            // With 2-pixel squares, pixel (2, 0) has the sum 1 and takes `b`; (2, 2) has 2 and
            // takes `a`.
            const Color& c = ((x / cell + y / cell) % 2) ? b : a;
            uint8_t* p = &t->pixels[(size_t(y) * size_t(t->width) + size_t(x)) * 4];
            p[0] = byte(c.r);
            p[1] = byte(c.g);
            p[2] = byte(c.b);
            p[3] = byte(c.a);
        }
    return t;
}

std::shared_ptr<Mesh> standInMesh() {
    static const std::shared_ptr<Mesh> m = [] {
        auto box = makeBoxMesh(Vector3(1), Color(1, 0, 1, 1));
        box->name = "stand-in";
        return box;
    }();
    return m;
}

std::shared_ptr<Texture> standInTexture() {
    static const std::shared_ptr<Texture> t = [] {
        auto c = makeCheckerTexture(8, 4, Color(1, 0, 1, 1), Color(0.1f, 0, 0.1f, 1));
        c->name = "stand-in";
        c->smooth = false;
        return c;
    }();
    return t;
}

}  // namespace hex
