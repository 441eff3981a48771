#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A sound-effects object's marker: it does nothing itself.
class Ljudeffecter : public hex::Behaviour {};

}  // namespace game
