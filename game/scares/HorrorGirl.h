#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Marks a figure of the ghost girl staged somewhere in the house. Nothing looks it up.
class HorrorGirl : public hex::Behaviour {};

}  // namespace game
