#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace hex {
class Image;
}

namespace game {

/// The on-screen movement stick: a background image whose pointer events set `inputDir`, and a knob
/// on its first child that shows the reading.
class NewJoystickScript : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::Image>, bgImage);
    HEX_FIELD(hex::Ref<hex::Image>, joystickImage);
    HEX_FIELD(hex::Vector2, inputDir){0};  // x right, y forward; length at most 1
    HEX_FIELD(float, offset) = 3;          // the knob travels the background's size divided by this

    void start() override;
    void onPointerDown(const hex::PointerEvent& e) override { onDrag(e); }
    void onDrag(const hex::PointerEvent& e) override;
    void onPointerUp(const hex::PointerEvent& e) override { resetJoystick(); }
    /// A hidden stick never hears its finger lift, so hiding it lets go.
    void onDisable() override { resetJoystick(); }
    /// Lets go of the stick, as a lifted finger would.
    HEX_OP(void, resetJoystick)();

private:
    void placeKnob(hex::Vector2 anchored);
};

}  // namespace game
