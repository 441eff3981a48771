#pragma once
#include "engine/core/Behaviour.h"

namespace hex {
class TouchJoystick;
}

namespace game {

class NewJoystickScript;

/// Keyboard, mouse and gamepad feed the same on-screen controls a finger would: W A S D and the arrows
/// (or the left stick) set the movement joystick's reading; mouse movement with the right button held
/// (or the right stick) drives the look pad. A finger on the controls always wins.
class DesktopControls : public hex::Behaviour {
public:
    hex::Ref<NewJoystickScript> joystick;
    hex::Ref<hex::TouchJoystick> lookPad;
    float mouseDegreesPerPixel = 0.2f;  // look speed of the mouse at the default sensitivity
    float stickDeadZone = 0.15f;

    void update() override;
    static void reflect(hex::TypeBuilder<DesktopControls>& t);

private:
    bool drivingStick_ = false;
    bool drivingLook_ = false;
};

}  // namespace game
