/*
 * Follows the first touch from press to lift and records a vertical swipe if it was quick, long
 * enough and stayed near its starting column. The press stores the start point and time that the
 * later phases measure against, and clears the previous result. That result then stays readable
 * until the next press.
 */
#include "game/player/SwipeDetector.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game {

void SwipeDetector::update() {
    const hex::Input& input = engine().input();
    if (input.touchCount() == 0) return;
    const hex::Touch& touch = input.touch(0);
    const float now = static_cast<float>(time().time);
    switch (touch.phase) {
        case hex::TouchPhase::Began:
            lastSwipe = SwipeDirection::None;
            lastSwipeTime = 0;
            couldBeSwipe = true;
            startPos = touch.position;
            startTime = now;
            break;
        case hex::TouchPhase::Moved: {
            const float stray = std::abs(touch.position.x - startPos.x);
            // Straying once rules the touch out until the next press, even if the finger comes
            // back. A drift of 80 with a zone of 70 logs 10 pixels outside.
            if (stray > comfortZone) {
                log("Not a swipe. Swipe strayed " + std::to_string(static_cast<int>(stray)) + "px which is " +
                    std::to_string(static_cast<int>(stray - comfortZone)) + "px outside the comfort zone.");
                couldBeSwipe = false;
            }
            break;
        }
        case hex::TouchPhase::Ended:
            if (couldBeSwipe) {
                const float dy = touch.position.y - startPos.y;
                // With the default limits, a rise of 30 pixels in 0.2 seconds is Up, while the
                // same rise in 0.6 seconds is ignored.
                if (now - startTime < maxSwipeTime && std::abs(dy) > minSwipeDist) {
                    lastSwipe = dy >= 0 ? SwipeDirection::Up : SwipeDirection::Down;
                    lastSwipeTime = now;
                    log(std::string("Found a swipe!  Direction: ") + toString(lastSwipe));
                }
            }
            break;
        default:
            break;
    }
}

HEX_REGISTER(SwipeDetector, Behaviour)

}  // namespace game
