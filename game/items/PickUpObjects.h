#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Kept for the scenes that name it: taps on items are PickUpObject's.
class PickUpObjects : public hex::Behaviour {};

}  // namespace game
