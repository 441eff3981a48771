#pragma once
#include <cstdint>

namespace game {

/// What a ghost stalker does this frame; chosen afresh every frame.
enum class NPC : int32_t { Idle = 0, FreeRoam = 1, Chasing = 2, RunningAway = 3 };

}  // namespace game
