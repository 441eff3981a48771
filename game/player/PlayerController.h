#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

/// Keyboard and gamepad walking on the "Horizontal" and "Vertical" axes, with a jump, every physics step.
class PlayerController : public hex::Behaviour {
public:
    HEX_FIELD(float, speed) = 6;
    HEX_FIELD(float, jumpSpeed) = 8;
    HEX_FIELD(float, gravity) = 20;
    HEX_FIELD(hex::Vector3, moveDir){0};
    HEX_FIELD(bool, grounded) = false;

    void fixedUpdate() override;
};

}  // namespace game
