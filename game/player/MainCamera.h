#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

/// A touch camera: a finger dragged on the right half of the screen turns the target, and the camera
/// follows it at `distance`.
class MainCamera : public hex::Behaviour {
public:
    static inline int FULLSCREEN_SWIPE_ROTATION = 100;
    HEX_FIELD(hex::Vector2, startingTouchPosition){0};
    HEX_FIELD(hex::Vector2, startingTouchPercent){0};
    HEX_FIELD(hex::Vector3, startingCameraPosition){0};
    HEX_FIELD(hex::Quaternion, startingCameraRotation);
    HEX_FIELD(hex::Ref<hex::SceneObject>, target);
    HEX_FIELD(float, distance) = 0;
    HEX_FIELD(float, rotateSpeed) = 100;
    HEX_FIELD(int, yMinLimit) = -180;
    HEX_FIELD(int, yMaxLimit) = 180;
    HEX_FIELD(int, zoomRate) = 40;
    HEX_FIELD(float, panSpeed) = 0.3f;
    HEX_FIELD(float, zoomDampening) = 5;
    HEX_FIELD(float, xDeg) = 0;
    HEX_FIELD(float, yDeg) = 0;
    HEX_FIELD(float, currentDistance) = 0;
    HEX_FIELD(float, desiredDistance) = 0;
    HEX_FIELD(hex::Quaternion, currentRotation);
    HEX_FIELD(hex::Quaternion, desiredRotation);
    HEX_FIELD(hex::Quaternion, rotation);
    HEX_FIELD(hex::Vector3, position){0};

    void start() override { Init(); }
    void onEnable() override { Init(); }
    void lateUpdate() override;
    void Init();
};

}  // namespace game
