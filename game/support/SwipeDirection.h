/*
 * Names a swipe's direction as an enum and as text, where a value other than Up or Down reads as
 * "None".
 */
#pragma once

namespace game {

enum class SwipeDirection { None = 0, Up = 1, Down = 2 };

inline const char* toString(SwipeDirection d) {
    switch (d) {
        case SwipeDirection::Up: return "Up";
        case SwipeDirection::Down: return "Down";
        default: return "None";
    }
}

}  // namespace game
