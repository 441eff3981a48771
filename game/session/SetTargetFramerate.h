#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Runs the level at the screen's own refresh rate, without waiting for vertical sync.
class SetTargetFramerate : public hex::Behaviour {
public:
    void start() override;
};

}  // namespace game
