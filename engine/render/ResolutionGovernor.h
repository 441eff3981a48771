#pragma once

namespace hex {

/// Keeps a window's frame rate on a slow machine (a software rasteriser, an old phone) by drawing the
/// 3D scene smaller while frames take longer than the target frame rate allows, and sharper again
/// once a sharper frame fits. Steps are an eighth of the size; it never goes below half. The scale is
/// a factor on the size the game asks for.
class ResolutionGovernor {
public:
    static constexpr float kLowest = 0.5f;
    static constexpr float kStep = 0.125f;

    /// `work`: seconds the last frame took before it waited for its turn; `step`: seconds a frame may
    /// take. Returns the scale to draw the next frame at.
    float update(double work, double step);
    float scale() const { return scale_; }
    /// Back to full size, forgetting what was seen (the target changed, pacing stopped).
    void reset();

private:
    static constexpr double kTryFirst = 5.0;  // seconds at a size before a step up is first tried

    void stepUp();

    float scale_ = 1;
    double over_ = 0;      // seconds of frames in a row that ran over
    double room_ = 0;      // seconds of frames in a row that would still fit one step sharper
    double held_ = 0;      // seconds at this size, frames fitting but no room foreseen
    bool trying_ = false;  // the last step up was a trial, not yet proven
    double sinceTry_ = 0;  // seconds since that trial began
    double tryAfter_ = kTryFirst;
};

}  // namespace hex
