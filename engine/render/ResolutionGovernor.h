#pragma once

namespace hex {

/// Keeps a window's frame rate on a slow machine (a software rasteriser, an old phone) by drawing the
/// 3D scene at a lower scale while frames take longer than the target frame rate allows, and raising
/// it again once a sharper frame would fit. Steps are an eighth of the size; it never goes below half.
class ResolutionGovernor {
public:
    static constexpr float kLowest = 0.5f;
    static constexpr float kStep = 0.125f;

    /// `work`: seconds the last frame took before it waited for its turn; `step`: seconds a frame may
    /// take. Returns the scale to draw the next frame at.
    float update(double work, double step);
    float scale() const { return scale_; }
    /// Back to full size, forgetting what was seen (a new window size, the target changed).
    void reset();

private:
    float scale_ = 1;
    double over_ = 0;  // seconds of frames in a row that ran over
    double room_ = 0;  // seconds of frames in a row that would still fit one step sharper
};

}  // namespace hex
