#include "engine/render/ResolutionGovernor.h"

#include <algorithm>

namespace hex {

namespace {
// A quarter second of slow frames steps down (a single hitch, such as a scene load, does not); a
// full second of room steps up, so the scale does not hunt between two sizes.
constexpr double kOverFor = 0.25;
constexpr double kRoomFor = 1.0;
constexpr double kRoomShare = 0.8;  // a sharper frame must be foreseen to fit in this share of the step
// Room is foreseen by taking a frame's whole cost to grow with the pixels, which is too gloomy where
// most of it does not (the game's own work, a fast GPU). So a step up is also tried now and then;
// each one that fails doubles the wait before the next.
constexpr double kTryLongest = 80.0;
constexpr double kTryProven = 2.0;  // a trial that lasts this long without running over has held
}  // namespace

float ResolutionGovernor::update(double work, double step) {
    if (!(step > 0) || !(work >= 0)) return scale_;
    // A paced frame lasts at least its step; one long frame (a scene loading) counts as two.
    const double lasted = std::clamp(work, step, 2 * step);
    if (trying_ && (sinceTry_ += lasted) >= kTryProven) {
        trying_ = false;
        tryAfter_ = kTryFirst;
    }
    if (work > step) {
        over_ += lasted;
        room_ = held_ = 0;
        if (over_ >= kOverFor && scale_ > kLowest) {
            if (trying_) tryAfter_ = std::min(tryAfter_ * 2, kTryLongest);
            trying_ = false;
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
        held_ = 0;
        room_ += lasted;
        if (room_ >= kRoomFor) stepUp();
        return scale_;
    }
    room_ = 0;
    held_ += lasted;
    if (held_ >= tryAfter_) {
        stepUp();
        trying_ = true;
        sinceTry_ = 0;
    }
    return scale_;
}

void ResolutionGovernor::stepUp() {
    scale_ = std::min(1.0f, scale_ + kStep);
    room_ = held_ = 0;
}

void ResolutionGovernor::reset() { *this = ResolutionGovernor(); }

}  // namespace hex
