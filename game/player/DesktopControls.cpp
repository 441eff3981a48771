/*
 * Translates keys, mouse and gamepad into readings for the movement joystick and the look pad,
 * once per update. The two halves are independent, and each is skipped if its control is not set.
 * Each keeps a flag saying that this code supplied the last reading, so the control is put back to
 * rest once on release and then left alone for touch.
 */
#include "game/player/DesktopControls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/TouchJoystick.h"
#include "game/player/NewJoystickScript.h"

namespace game {

namespace {
// A full look-pad deflection turns 750 degrees a second at the default sensitivity of 150.
constexpr float kFullDeflectionDegrees = 750;

// Values inside the zone become zero; the rest pass unscaled, so with a zone of 0.15 the smallest
// reading is 0.15.
float deadZone(float v, float zone) { return std::abs(v) < zone ? 0.0f : v; }
}  // namespace

void DesktopControls::update() {
    const hex::Input& in = engine().input();

    if (auto* stick = joystick.get()) {
        hex::Vector2 keys(0);
        // Opposite keys cancel out, and a letter held with its arrow counts once.
        if (in.getKey("A") || in.getKey("Left")) keys.x -= 1;
        if (in.getKey("D") || in.getKey("Right")) keys.x += 1;
        if (in.getKey("W") || in.getKey("Up")) keys.y += 1;
        if (in.getKey("S") || in.getKey("Down")) keys.y -= 1;
        const hex::Vector2 pad(deadZone(in.getAxis("GamepadLeftX"), stickDeadZone),
                               deadZone(in.getAxis("GamepadLeftY"), stickDeadZone));
        // Any net key direction replaces the gamepad stick rather than adding to it.
        hex::Vector2 reading = keys != hex::Vector2(0) ? keys : pad;
        // Keeps diagonals from being faster: W and D give (1, 1), which becomes about (0.71,
        // 0.71). Shorter stick readings keep their length.
        if (glm::length(reading) > 1) reading = glm::normalize(reading);
        if (reading != hex::Vector2(0)) {
            stick->inputDir = reading;
            drivingStick_ = true;
        } else if (drivingStick_) {
            stick->resetJoystick();
            drivingStick_ = false;
        }
    }

    if (auto* pad = lookPad.get()) {
        float h = deadZone(in.getAxis("GamepadRightX"), stickDeadZone);
        float v = deadZone(in.getAxis("GamepadRightY"), stickDeadZone);
        const float dt = time().unscaledDeltaTime;
        // The dt check guards the divisions below against a frame of zero length.
        if (in.getMouseButton(1) && dt > 0) {
            // Pixels moved this frame, as the deflection that turns as far in the same time.
            const hex::Vector2 d = in.mouseDelta();
            // At 0.2 degrees per pixel, 10 pixels are 2 degrees; a frame of 1/60 second allows
            // 12.5 at full deflection, so h grows by 0.16.
            h += d.x * mouseDegreesPerPixel / (kFullDeflectionDegrees * dt);
            v += d.y * mouseDegreesPerPixel / (kFullDeflectionDegrees * dt);
        }
        h = std::clamp(h, -1.0f, 1.0f);
        v = std::clamp(v, -1.0f, 1.0f);
        // A held right button keeps driving the pad even when the mouse is still, sending zeros so
        // that the turn stops with the hand.
        if (h != 0 || v != 0 || in.getMouseButton(1)) {
            pad->setExternalAxes(h, v);
            drivingLook_ = true;
        } else if (drivingLook_) {
            pad->setExternalAxes(0, 0);
            drivingLook_ = false;
        }
    }
}

HEX_REGISTER(DesktopControls, Behaviour)

}  // namespace game
