#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Left from an earlier key locker: its walk to the locker is never begun, so it does nothing.
class Counter : public hex::Behaviour {
public:
    /// The walk to the key locker; nothing begins it and it has no steps.
    hex::Routine goTokeyLocker();
};

}  // namespace game
