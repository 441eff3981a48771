#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "game/support/SwipeDirection.h"

namespace game {

/// Tells quick vertical flicks of the first finger apart from drags.
class SwipeDetector : public hex::Behaviour {
public:
    HEX_FIELD(float, comfortZone) = 70;
    HEX_FIELD(float, minSwipeDist) = 14;
    HEX_FIELD(float, maxSwipeTime) = 0.5f;
    HEX_FIELD(float, startTime) = 0;
    HEX_FIELD(hex::Vector2, startPos){0};
    HEX_FIELD(bool, couldBeSwipe) = false;
    SwipeDirection lastSwipe = SwipeDirection::None;
    HEX_PROPERTY(int, lastSwipe, lastSwipeCode, setLastSwipeCode);  // read and written as its number
    HEX_FIELD(float, lastSwipeTime) = 0;

    void update() override;
    int lastSwipeCode() const { return static_cast<int>(lastSwipe); }
    /// A number that names no direction reads as None.
    void setLastSwipeCode(const int& v) { lastSwipe = static_cast<SwipeDirection>(v < 0 || v > 2 ? 0 : v); }
};

}  // namespace game
