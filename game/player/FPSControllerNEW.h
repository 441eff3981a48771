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
    hex::Ref<NewJoystickScript> joystick;
    hex::Ref<hex::SceneObject> cameraPivot;
    float forwardSpeed = 4;
    float backwardSpeed = 1;
    float sidestepSpeed = 1;
    float jumpSpeed = 8;
    float inAirMultiplier = 0.25f;
    hex::Vector2 rotationSpeed{50, 25};
    float tiltPositiveYAxis = 0.6f;
    float tiltNegativeYAxis = 0.4f;
    float tiltXAxisMinimum = 0.1f;
    hex::Vector3 velocity{0};
    hex::Vector3 cameraVelocity{0};
    bool canJump = true;
    float startingPitch = 4;
    hex::Ref<hex::SceneObject> footstepScriptHolder;
    hex::Ref<hex::SceneObject> headBobAnimHolder;
    bool playerDead = false;
    hex::Ref<hex::SceneObject> checkGround;

    void start() override;
    void update() override;
    void OnEndGame() {}
    static void reflect(hex::TypeBuilder<FPSControllerNEW>& t);

private:
    void setFootstepPitch(float pitch);
    void setHeadBobSpeed(float speed);
    void probeGround(Footsteps* steps);
};

}  // namespace game
