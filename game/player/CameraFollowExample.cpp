#include "game/player/CameraFollowExample.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/TouchJoystick.h"
#include "game/session/KeptSensitivity.h"
#include "game/support/SettingsKeys.h"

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
    // Tilting follows last frame's turn speed, and only while the player is in control.
    auto* active = playerActive.get();
    PitchSpeed = active && active->activeInHierarchy() ? YawSpeed * 0.5f : 0;
    // The turn speed is the sensitivity in its holder, read every frame.
    if (auto* holder = senseHolder.get()) SensData.reset(holder->getComponent<saveSensitivityData>());
    if (auto* data = SensData.get()) YawSpeed = data->sliderValue;
    // Without the look pad there is nothing to turn by.
    auto* pad = RotateJoystick.get();
    if (!pad) return;
    // The pad's reading this frame.
    const float h = pad->getAxis("Horizontal");
    // Inverted look, when the player asked for it: up on the pad looks down.
    const bool inverted = engine().prefs().getInt(settings::kInvertLook, 0) == 1;
    const float v = pad->getAxis("Vertical") * (inverted ? -1.0f : 1.0f);
    const float dt = time().deltaTime;
    // Up and down on the pad tilt the head.
    rotationx += dt * v * PitchSpeed * 5;
    // Left and right on the pad turn the body about its own up axis.
    if (auto* body = player.get()) body->transform().rotate({0, dt * h * YawSpeed * 5, 0}, hex::Space::Self);
    // The head tilts no further than 80 degrees either way.
    rotationx = std::clamp(rotationx, -80.0f, 80.0f);
    // Tilt the head; the yaw it had is carried over into its roll.
    if (auto* head = playerHead.get()) {
        const float z = head->transform().localEulerAngles().y;
        head->transform().setLocalEulerAngles({-rotationx, 0, z});
    }
}

HEX_REGISTER(CameraFollowExample, Behaviour)

}  // namespace game
