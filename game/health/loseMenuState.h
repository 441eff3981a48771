#pragma once
#include <cstdint>

namespace game {

/// Where the lose screen's effect is.
enum class loseMenuState : int32_t {
    SceneLoaded = 0,
    EnemyAppear = 1,
    EnemyDisappear = 2,
    StaticGoRed = 3,
    StaticFadeAway = 4,
    WaitingForInput = 5,
};

}  // namespace game
