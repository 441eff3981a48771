#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Writes the finger ids of up to three touches to the log every frame (a touch-screen check).
class TestFingerTouches : public hex::Behaviour {
public:
    void update() override;
};

}  // namespace game
