#pragma once
#include <cstdint>

namespace game {

/// What the floating stalker does this frame; the same choices as a ghost stalker's.
enum class NPCS : int32_t { Idle = 0, FreeRoam = 1, Chasing = 2, RunningAway = 3 };

}  // namespace game
