#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace hex {

/// A small depth image of the frame's big opaque surfaces, drawn on the CPU, that tells which objects
/// lie wholly behind them so neither the depth pass nor the lit pass spends time on them. Errs on the
/// side of drawing: coverage is shrunk by a pixel all round and depths are compared with a margin, so
/// a door gap or the edge of a wall never hides what shows through it.
class OcclusionBuffer {
public:
    /// Starts a frame seen through `viewProj`, at a resolution of about `longSide` pixels across the
    /// longer side of a `width` x `height` view.
    void begin(const Matrix4& viewProj, int width, int height, int longSide = 160);
    /// Draws a mesh placed by `model` into the buffer as something that hides what lies behind it.
    /// `side` as the renderer's (+1 / -1: closed, the way its outside winds in world space; 0: open):
    /// a closed mesh's far side is skipped, its near side hides the same.
    void addOccluder(const Matrix4& model, const Mesh& mesh, int side = 0, const Vector3& eye = Vector3(0));
    /// Done adding occluders: shrinks their coverage so partly covered pixels count as open.
    void finish();
    /// False only when the world-space box lies behind the occluders everywhere on screen.
    bool visible(const Vector3& boxMin, const Vector3& boxMax) const;
    /// While adding: false when an occluder in this box would add nothing, being too small on screen
    /// or already behind what was drawn (judged unshrunk: only good for skipping occluders).
    bool worthAdding(const Vector3& boxMin, const Vector3& boxMax) const;

    int width() const { return w_; }
    int height() const { return h_; }
    /// Nearness (1 / distance along the view) kept for a pixel; 0 where nothing hides anything.
    float nearness(int x, int y) const { return shrunk_[size_t(y) * size_t(w_) + size_t(x)]; }

private:
    void triangle(const Vector4& a, const Vector4& b, const Vector4& c);
    struct Outline {
        int x0, x1, y0, y1;  // pixels touched, inclusive
        float nearest;       // clip w of the nearest corner
    };
    /// False when the box cannot be judged: reaching the camera, or off screen.
    bool outline(const Vector3& boxMin, const Vector3& boxMax, Outline& o) const;
    bool reaches(const std::vector<float>& buffer, const Vector3& boxMin, const Vector3& boxMax) const;

    Matrix4 viewProj_{1};
    int w_ = 0, h_ = 0;
    bool any_ = false;
    std::vector<float> near_, shrunk_;  // 1 / clip w, larger is nearer
    std::vector<float> tiles_;          // the farthest of shrunk_ in each tile
    int tilesX_ = 0;
    std::vector<Vector3> world_;        // an occluder's corners, kept to spare allocations
    std::vector<Vector4> clip_;
};

}  // namespace hex
