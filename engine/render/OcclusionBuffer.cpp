#include "engine/render/OcclusionBuffer.h"

#include <algorithm>
#include <cmath>

namespace hex {

namespace {

constexpr float kNearW = 0.02f;   // triangles are cut where they come closer than this
constexpr float kMargin = 0.05f;  // objects count this much nearer than they are (flush parts stay)
constexpr int kTile = 8;          // pixels a side of the tiles that keep their farthest depth

}  // namespace

void OcclusionBuffer::begin(const Matrix4& viewProj, int width, int height, int longSide) {
    viewProj_ = viewProj;
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width >= height) {
        w_ = longSide;
        h_ = std::max(1, int(std::lround(double(longSide) * height / width)));
    } else {
        h_ = longSide;
        w_ = std::max(1, int(std::lround(double(longSide) * width / height)));
    }
    near_.assign(size_t(w_) * size_t(h_), 0.0f);
    shrunk_.clear();
    any_ = false;
}

void OcclusionBuffer::addOccluder(const Matrix4& model, const Mesh& mesh, int side, const Vector3& eye) {
    const size_t n = mesh.positions.size();
    world_.resize(n);
    clip_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        world_[i] = Vector3(model * Vector4(mesh.positions[i], 1));
        clip_[i] = viewProj_ * Vector4(world_[i], 1);
    }
    const std::vector<Vector4>& clip = clip_;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t ia = mesh.indices[t], ib = mesh.indices[t + 1], ic = mesh.indices[t + 2];
        if (ia >= n || ib >= n || ic >= n) continue;
        if (side != 0) {
            const Vector3 out = glm::cross(world_[ib] - world_[ia], world_[ic] - world_[ia]) * float(side);
            if (glm::dot(out, eye - world_[ia]) <= 0) continue;
        }
        // Cut against the near plane (w = kNearW); what is left is a polygon of up to 4 corners.
        const Vector4 in[3] = {clip[ia], clip[ib], clip[ic]};
        Vector4 out[4];
        int m = 0;
        for (int k = 0; k < 3; ++k) {
            const Vector4& p = in[k];
            const Vector4& q = in[(k + 1) % 3];
            const bool pin = p.w >= kNearW, qin = q.w >= kNearW;
            if (pin) out[m++] = p;
            if (pin != qin) out[m++] = p + (q - p) * ((kNearW - p.w) / (q.w - p.w));
        }
        for (int k = 1; k + 1 < m; ++k) triangle(out[0], out[k], out[k + 1]);
    }
}

void OcclusionBuffer::triangle(const Vector4& a, const Vector4& b, const Vector4& c) {
    // To pixels, with the nearness 1 / w, which runs straight across the screen.
    auto toScreen = [&](const Vector4& p) {
        const float iw = 1.0f / p.w;
        return Vector3((p.x * iw * 0.5f + 0.5f) * float(w_), (p.y * iw * 0.5f + 0.5f) * float(h_), iw);
    };
    const Vector3 p0 = toScreen(a), p1 = toScreen(b), p2 = toScreen(c);
    const float area = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
    if (!(std::fabs(area) > 1e-8f)) return;
    const float minX = std::min({p0.x, p1.x, p2.x}), maxX = std::max({p0.x, p1.x, p2.x});
    const float minY = std::min({p0.y, p1.y, p2.y}), maxY = std::max({p0.y, p1.y, p2.y});
    const int x0 = std::max(0, int(std::ceil(minX - 0.5f))), x1 = std::min(w_ - 1, int(std::floor(maxX - 0.5f)));
    const int y0 = std::max(0, int(std::ceil(minY - 0.5f))), y1 = std::min(h_ - 1, int(std::floor(maxY - 0.5f)));
    if (x0 > x1 || y0 > y1) return;
    any_ = true;
    // Inside where all three edge functions have the sign of the area; each is straight in x along a
    // row, so a row's covered span comes from three divisions. The nearness is a plane over the screen.
    const Vector3* v[3] = {&p0, &p1, &p2};
    float ea[3], eb[3], ec[3];
    const float sign = area > 0 ? 1.0f : -1.0f;
    for (int k = 0; k < 3; ++k) {
        const Vector3& p = *v[(k + 1) % 3];
        const Vector3& q = *v[(k + 2) % 3];
        // Edge function of the edge p -> q, positive on the side of the third corner.
        ea[k] = (p.y - q.y) * sign;
        eb[k] = (q.x - p.x) * sign;
        ec[k] = (p.x * q.y - p.y * q.x) * sign;
    }
    const float inv = 1.0f / area;
    const float zx = ((p1.z - p0.z) * (p2.y - p0.y) - (p2.z - p0.z) * (p1.y - p0.y)) * inv;
    const float zy = ((p2.z - p0.z) * (p1.x - p0.x) - (p1.z - p0.z) * (p2.x - p0.x)) * inv;
    const float zc = p0.z - zx * p0.x - zy * p0.y;
    for (int y = y0; y <= y1; ++y) {
        const float py = float(y) + 0.5f;
        float lo = float(x0) + 0.5f, hi = float(x1) + 0.5f;
        for (int k = 0; k < 3 && lo <= hi; ++k) {
            const float rest = eb[k] * py + ec[k];  // ea * x + rest >= 0
            if (ea[k] > 0) lo = std::max(lo, -rest / ea[k]);
            else if (ea[k] < 0) hi = std::min(hi, -rest / ea[k]);
            else if (rest < 0) hi = lo - 1;
        }
        if (lo > hi) continue;
        const int xa = std::max(x0, int(std::ceil(lo - 0.5f))), xb = std::min(x1, int(std::floor(hi - 0.5f)));
        float* row = &near_[size_t(y) * size_t(w_)];
        float z = zx * (float(xa) + 0.5f) + zy * py + zc;
        for (int x = xa; x <= xb; ++x, z += zx)
            if (z > row[x]) row[x] = z;
    }
}

void OcclusionBuffer::finish() {
    shrunk_.assign(near_.size(), 0.0f);
    if (!any_) return;
    // Each pixel keeps the farthest of itself and its eight neighbours: a pixel whose square the
    // occluders only partly cover then counts as open, and its depth is no nearer than any part of it.
    std::vector<float> rows(near_.size());
    for (int y = 0; y < h_; ++y) {
        const float* r = &near_[size_t(y) * size_t(w_)];
        float* o = &rows[size_t(y) * size_t(w_)];
        for (int x = 0; x < w_; ++x)
            o[x] = std::min({r[std::max(x - 1, 0)], r[x], r[std::min(x + 1, w_ - 1)]});
    }
    for (int y = 0; y < h_; ++y) {
        const float* up = &rows[size_t(std::max(y - 1, 0)) * size_t(w_)];
        const float* mid = &rows[size_t(y) * size_t(w_)];
        const float* dn = &rows[size_t(std::min(y + 1, h_ - 1)) * size_t(w_)];
        float* o = &shrunk_[size_t(y) * size_t(w_)];
        for (int x = 0; x < w_; ++x) o[x] = std::min({up[x], mid[x], dn[x]});
    }
    tilesX_ = (w_ + kTile - 1) / kTile;
    const int tilesY = (h_ + kTile - 1) / kTile;
    tiles_.assign(size_t(tilesX_) * size_t(tilesY), 1e30f);
    for (int y = 0; y < h_; ++y) {
        const float* r = &shrunk_[size_t(y) * size_t(w_)];
        float* t = &tiles_[size_t(y / kTile) * size_t(tilesX_)];
        for (int x = 0; x < w_; ++x) t[x / kTile] = std::min(t[x / kTile], r[x]);
    }
}

bool OcclusionBuffer::visible(const Vector3& boxMin, const Vector3& boxMax) const {
    if (shrunk_.empty()) return true;
    Outline o;
    if (!any_ || !outline(boxMin, boxMax, o)) return true;
    const float limit = 1.0f / (o.nearest - kMargin);
    // Tiles wholly nearer than the box are passed over without looking at their pixels.
    for (int ty = o.y0 / kTile; ty <= o.y1 / kTile; ++ty)
        for (int tx = o.x0 / kTile; tx <= o.x1 / kTile; ++tx) {
            if (tiles_[size_t(ty) * size_t(tilesX_) + size_t(tx)] > limit) continue;
            const int ya = std::max(o.y0, ty * kTile), yb = std::min(o.y1, ty * kTile + kTile - 1);
            const int xa = std::max(o.x0, tx * kTile), xb = std::min(o.x1, tx * kTile + kTile - 1);
            for (int y = ya; y <= yb; ++y) {
                const float* r = &shrunk_[size_t(y) * size_t(w_)];
                for (int x = xa; x <= xb; ++x)
                    if (r[x] <= limit) return true;
            }
        }
    return false;
}

bool OcclusionBuffer::worthAdding(const Vector3& boxMin, const Vector3& boxMax) const {
    Outline o;
    if (!outline(boxMin, boxMax, o)) return true;
    // Shrunk by a pixel all round, anything under three pixels across would leave nothing.
    if (o.x1 - o.x0 < 4 || o.y1 - o.y0 < 4) return false;
    return reaches(near_, boxMin, boxMax);
}

bool OcclusionBuffer::outline(const Vector3& boxMin, const Vector3& boxMax, Outline& o) const {
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f, nearest = 1e30f;
    for (int k = 0; k < 8; ++k) {
        const Vector4 c = viewProj_ * Vector4(boxCorner(boxMin, boxMax, k), 1);
        if (!(c.w > kNearW + kMargin)) return false;  // reaches the camera: not worth judging
        nearest = std::min(nearest, c.w);
        const float iw = 1.0f / c.w;
        const float sx = (c.x * iw * 0.5f + 0.5f) * float(w_), sy = (c.y * iw * 0.5f + 0.5f) * float(h_);
        minX = std::min(minX, sx);
        maxX = std::max(maxX, sx);
        minY = std::min(minY, sy);
        maxY = std::max(maxY, sy);
    }
    // Every pixel the box's outline touches, one more all round.
    o.x0 = std::max(0, int(std::floor(minX)) - 1);
    o.x1 = std::min(w_ - 1, int(std::floor(maxX)) + 1);
    o.y0 = std::max(0, int(std::floor(minY)) - 1);
    o.y1 = std::min(h_ - 1, int(std::floor(maxY)) + 1);
    o.nearest = nearest;
    return o.x0 <= o.x1 && o.y0 <= o.y1;  // off screen: the frustum judges that
}

bool OcclusionBuffer::reaches(const std::vector<float>& buffer, const Vector3& boxMin, const Vector3& boxMax) const {
    Outline o;
    if (!any_ || !outline(boxMin, boxMax, o)) return true;
    const float limit = 1.0f / (o.nearest - kMargin);
    for (int y = o.y0; y <= o.y1; ++y) {
        const float* r = &buffer[size_t(y) * size_t(w_)];
        for (int x = o.x0; x <= o.x1; ++x)
            if (r[x] <= limit) return true;
    }
    return false;
}

}  // namespace hex
