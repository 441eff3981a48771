#pragma once
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/TypeBuilder.h"

namespace hex {

/// The look pad: an on-screen stick read through getAxis("Horizontal") and getAxis("Vertical").
/// A finger that goes down on its rectangle deflects it by its offset from where it went down,
/// `radius` UI units giving full deflection. The look code turns at a rate proportional to the axes,
/// so holding the finger off to one side keeps turning, as a stick does; per-frame movement would tie
/// the turn rate to how often the screen samples touches. Lifting the finger gives 0.
/// External axes (mouse look, a gamepad's right stick, the script harness) add to the finger's.
class TouchJoystick : public Behaviour {
public:
    float radius = 100;   // UI units of offset for full deflection
    float deadZone = 0;   // readings shorter than this count as 0

    /// About -1..1; 0 for any other name.
    float getAxis(std::string_view axis) const;
    Vector2 axes() const;
    /// Held until changed; (0, 0) lets go.
    void setExternalAxes(float horizontal, float vertical);
    bool touched() const { return finger_ >= 0; }
    /// Forgets the finger, as lifting it would.
    void release();

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onDisable() override;

    static void reflect(TypeBuilder<TouchJoystick>& t);

private:
    int finger_ = -1;
    Vector2 press_{0};
    Vector2 fingerAxes_{0};
    Vector2 external_{0};
};

}  // namespace hex
