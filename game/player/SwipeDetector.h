#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "game/player/SwipeDirection.h"

namespace game {

/// Tells quick vertical flicks of the first finger apart from drags.
class SwipeDetector : public hex::Behaviour {
public:
    float comfortZone = 70;
    float minSwipeDist = 14;
    float maxSwipeTime = 0.5f;
    float startTime = 0;
    hex::Vector2 startPos{0};
    bool couldBeSwipe = false;
    SwipeDirection lastSwipe = SwipeDirection::None;
    float lastSwipeTime = 0;

    void update() override;
    static void reflect(hex::TypeBuilder<SwipeDetector>& t);
};

}  // namespace game
