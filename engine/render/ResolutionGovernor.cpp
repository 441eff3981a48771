#include "engine/render/ResolutionGovernor.h"

#include <algorithm>

namespace hex {

namespace {
// A quarter second of slow frames steps down (a single hitch, such as a scene load, does not); a
// full second of room steps up, so the scale does not hunt between two sizes.
constexpr double kOverFor = 0.25;
constexpr double kRoomFor = 1.0;
constexpr double kRoomShare = 0.8;  // a sharper frame must fit in this share of the step
}  // namespace

float ResolutionGovernor::update(double work, double step) {
    if (!(step > 0) || !(work >= 0)) return scale_;
    if (work > step) {
        over_ += std::min(work, 2 * step);  // one long frame (a scene loading) counts as two
        room_ = 0;
        if (over_ >= kOverFor && scale_ > kLowest) {
            scale_ = std::max(kLowest, scale_ - kStep);
            over_ = 0;
        }
        return scale_;
    }
    over_ = 0;
    if (scale_ >= 1) return scale_;
    // Drawing cost goes with the number of pixels, the square of the scale.
    const float next = std::min(1.0f, scale_ + kStep);
    const double grown = work * double(next * next) / double(scale_ * scale_);
    if (grown <= step * kRoomShare) {
        room_ += step;  // a frame with room still lasts its whole step
        if (room_ >= kRoomFor) {
            scale_ = next;
            room_ = 0;
        }
    } else {
        room_ = 0;
    }
    return scale_;
}

void ResolutionGovernor::reset() {
    scale_ = 1;
    over_ = room_ = 0;
}

}  // namespace hex
