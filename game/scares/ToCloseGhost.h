#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Marks a ghost placed to be met close up. Nothing looks it up.
class ToCloseGhost : public hex::Behaviour {};

}  // namespace game
