#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

class NewJoystickScript;
class Footsteps;

/// Walks the player's body by the movement joystick: speed bands by deflection, reduced control in the
/// air, gravity, upright body, footsteps and head-bob hand-offs, the ground-surface probe.
class FPSControllerNEW : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<NewJoystickScript>, joystick);
    HEX_FIELD(hex::Ref<hex::SceneObject>, cameraPivot);
    HEX_FIELD(float, forwardSpeed) = 4;
    HEX_FIELD(float, backwardSpeed) = 1;
    HEX_FIELD(float, sidestepSpeed) = 1;
    HEX_FIELD(float, jumpSpeed) = 8;
    HEX_FIELD(float, inAirMultiplier) = 0.25f;
    HEX_FIELD(hex::Vector2, rotationSpeed){50, 25};
    HEX_FIELD(float, tiltPositiveYAxis) = 0.6f;
    HEX_FIELD(float, tiltNegativeYAxis) = 0.4f;
    HEX_FIELD(float, tiltXAxisMinimum) = 0.1f;
    HEX_FIELD(hex::Vector3, velocity){0};
    HEX_FIELD(hex::Vector3, cameraVelocity){0};
    HEX_FIELD(bool, canJump) = true;
    HEX_FIELD(float, startingPitch) = 4;
    HEX_FIELD(hex::Ref<hex::SceneObject>, footstepScriptHolder);
    HEX_FIELD(hex::Ref<hex::SceneObject>, headBobAnimHolder);
    HEX_FIELD(bool, playerDead) = false;
    HEX_FIELD(hex::Ref<hex::SceneObject>, checkGround);

    void start() override;
    void update() override;
    HEX_OP(void, OnEndGame)() {}

private:
    void setFootstepPitch(float pitch);
    void setHeadBobSpeed(float speed);
    void probeGround(Footsteps* steps);
};

}  // namespace game
