#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

/// A touch camera: a finger dragged on the right half of the screen turns the target, and the camera
/// follows it at `distance`.
class MainCamera : public hex::Behaviour {
public:
    static inline int FULLSCREEN_SWIPE_ROTATION = 100;
    hex::Vector2 startingTouchPosition{0};
    hex::Vector2 startingTouchPercent{0};
    hex::Vector3 startingCameraPosition{0};
    hex::Quaternion startingCameraRotation;
    hex::Ref<hex::SceneObject> target;
    float distance = 0;
    float rotateSpeed = 100;
    int yMinLimit = -180;
    int yMaxLimit = 180;
    int zoomRate = 40;
    float panSpeed = 0.3f;
    float zoomDampening = 5;
    float xDeg = 0;
    float yDeg = 0;
    float currentDistance = 0;
    float desiredDistance = 0;
    hex::Quaternion currentRotation;
    hex::Quaternion desiredRotation;
    hex::Quaternion rotation;
    hex::Vector3 position{0};

    void start() override { Init(); }
    void onEnable() override { Init(); }
    void lateUpdate() override;
    void Init();
    static void reflect(hex::TypeBuilder<MainCamera>& t);
};

}  // namespace game
