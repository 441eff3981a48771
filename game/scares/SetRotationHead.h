#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Marks a head turned by its clips; the head itself does nothing. Nothing looks it up.
class SetRotationHead : public hex::Behaviour {};

}  // namespace game
