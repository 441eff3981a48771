#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

/// Keyboard and gamepad walking on the "Horizontal" and "Vertical" axes, with a jump, every physics step.
class PlayerController : public hex::Behaviour {
public:
    float speed = 6;
    float jumpSpeed = 8;
    float gravity = 20;
    hex::Vector3 moveDir{0};
    bool grounded = false;

    void fixedUpdate() override;
    static void reflect(hex::TypeBuilder<PlayerController>& t);
};

}  // namespace game
