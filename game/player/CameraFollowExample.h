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
    HEX_FIELD(hex::Ref<hex::TouchJoystick>, RotateJoystick);
    HEX_FIELD(float, PitchSpeed) = 10;
    HEX_FIELD(float, YawSpeed) = 10;
    HEX_FIELD(hex::Ref<hex::SceneObject>, player);
    HEX_FIELD(hex::Ref<hex::SceneObject>, playerHead);
    HEX_FIELD(float, Pitch) = 0;
    HEX_FIELD(float, yaw) = 0;
    HEX_FIELD(float, rotationx) = 0;  // accumulated tilt, positive looks up, kept within +-80
    hex::Ref<hex::SceneObject> _transformCache;
    hex::Ref<hex::SceneObject> _parentTransformCache;
    HEX_FIELD(hex::Vector3, clampedRotation){0};
    HEX_FIELD(bool, touching) = false;
    HEX_FIELD(bool, test) = false;
    HEX_FIELD(hex::Ref<hex::SceneObject>, playerActive);
    HEX_FIELD(hex::Ref<hex::SceneObject>, senseHolder);
    HEX_FIELD(hex::Ref<saveSensitivityData>, SensData);

    void start() override;
    void update() override;
};

}  // namespace game
