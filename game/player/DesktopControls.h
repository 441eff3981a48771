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
    HEX_FIELD(hex::Ref<NewJoystickScript>, joystick);
    HEX_FIELD(hex::Ref<hex::TouchJoystick>, lookPad);
    HEX_FIELD(float, mouseDegreesPerPixel) = 0.2f;  // look speed of the mouse at the default sensitivity
    HEX_FIELD(float, stickDeadZone) = 0.15f;

    void update() override;

private:
    bool drivingStick_ = false;
    bool drivingLook_ = false;
};

}  // namespace game
