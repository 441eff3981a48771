#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace hex {
class TouchJoystick;
}

namespace game {

class saveSensitivityData;

/// Looking: the look pad turns the body about its up axis and tilts the head, at the stored sensitivity
/// (tilting at half of it).
class CameraFollowExample : public hex::Behaviour {
public:
    hex::Ref<hex::TouchJoystick> RotateJoystick;
    float PitchSpeed = 10;
    float YawSpeed = 10;
    hex::Ref<hex::SceneObject> player;
    hex::Ref<hex::SceneObject> playerHead;
    float Pitch = 0;
    float yaw = 0;
    float rotationx = 0;  // accumulated tilt, positive looks up, kept within +-80
    hex::Ref<hex::SceneObject> _transformCache;
    hex::Ref<hex::SceneObject> _parentTransformCache;
    hex::Vector3 clampedRotation{0};
    bool touching = false;
    bool test = false;
    hex::Ref<hex::SceneObject> playerActive;
    hex::Ref<hex::SceneObject> senseHolder;
    hex::Ref<saveSensitivityData> SensData;

    void start() override;
    void update() override;
    static void reflect(hex::TypeBuilder<CameraFollowExample>& t);
};

}  // namespace game
