#include "game/player/CameraFollowExample.h"

#include <algorithm>

#include "engine/core/Registration.h"
#include "engine/core/Time.h"
#include "engine/ui/TouchJoystick.h"
#include "game/session/saveSensitivityData.h"

namespace game {

void CameraFollowExample::start() {
    if (auto* holder = senseHolder.get()) SensData.reset(holder->getComponent<saveSensitivityData>());
    if (auto* data = SensData.get()) {
        PitchSpeed = data->sliderValue * 0.5f;
        YawSpeed = data->sliderValue;
    }
    _transformCache.reset(&object());
    if (hex::Transform* parent = transform().parent()) _parentTransformCache.reset(&parent->object());
}

void CameraFollowExample::update() {
    // 1. Tilting follows last frame's turn speed, and only while the player is in control.
    auto* active = playerActive.get();
    PitchSpeed = active && active->activeInHierarchy() ? YawSpeed * 0.5f : 0;
    // 2.
    if (auto* holder = senseHolder.get()) SensData.reset(holder->getComponent<saveSensitivityData>());
    if (auto* data = SensData.get()) YawSpeed = data->sliderValue;
    // 3.
    auto* pad = RotateJoystick.get();
    if (!pad) return;
    // 4.
    const float h = pad->getAxis("Horizontal");
    const float v = pad->getAxis("Vertical");
    const float dt = time().deltaTime;
    // 5.
    rotationx += dt * v * PitchSpeed * 5;
    // 6.
    if (auto* body = player.get()) body->transform().rotate({0, dt * h * YawSpeed * 5, 0}, hex::Space::Self);
    // 7.
    rotationx = std::clamp(rotationx, -80.0f, 80.0f);
    // 8.
    if (auto* head = playerHead.get()) {
        const float z = head->transform().localEulerAngles().y;
        head->transform().setLocalEulerAngles({-rotationx, 0, z});
    }
}

void CameraFollowExample::reflect(hex::TypeBuilder<CameraFollowExample>& t) {
    t.field("RotateJoystick", &CameraFollowExample::RotateJoystick)
        .field("PitchSpeed", &CameraFollowExample::PitchSpeed)
        .field("YawSpeed", &CameraFollowExample::YawSpeed)
        .field("player", &CameraFollowExample::player)
        .field("playerHead", &CameraFollowExample::playerHead)
        .field("Pitch", &CameraFollowExample::Pitch)
        .field("yaw", &CameraFollowExample::yaw)
        .field("rotationx", &CameraFollowExample::rotationx)
        .field("clampedRotation", &CameraFollowExample::clampedRotation)
        .field("touching", &CameraFollowExample::touching)
        .field("test", &CameraFollowExample::test)
        .field("playerActive", &CameraFollowExample::playerActive)
        .field("senseHolder", &CameraFollowExample::senseHolder)
        .field("SensData", &CameraFollowExample::SensData);
}

HEX_REGISTER(CameraFollowExample, Behaviour)

}  // namespace game
