#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Kept for the scenes that name it: the syringes' places are drawn by RandomPotionPlace.
class RandomHealthPlace : public hex::Behaviour {};

}  // namespace game
