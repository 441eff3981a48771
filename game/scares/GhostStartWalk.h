#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A ghost that sets off walking ("GhostWalkForward") the moment it is first switched on.
class GhostStartWalk : public hex::Behaviour {
public:
    void start() override;
};

}  // namespace game
