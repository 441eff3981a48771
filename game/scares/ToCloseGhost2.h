#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Marks the second ghost placed to be met close up. Nothing looks it up.
class ToCloseGhost2 : public hex::Behaviour {};

}  // namespace game
