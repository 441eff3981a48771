/*
 * Turns one finger's offset from its press point into two axes and adds axes set from outside. The
 * first finger down owns the pad until it lifts, the component is disabled or release is called;
 * other fingers are ignored meanwhile. The external axes are stored apart, so letting go of the
 * finger leaves them in place.
 */
#include "engine/ui/TouchJoystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Registration.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"

namespace hex {

Vector2 TouchJoystick::axes() const {
    Vector2 a = fingerAxes_ + external_;
    return {std::clamp(a.x, -1.0f, 1.0f), std::clamp(a.y, -1.0f, 1.0f)};
}

float TouchJoystick::getAxis(std::string_view axis) const {
    if (axis == "Horizontal") return axes().x;
    if (axis == "Vertical") return axes().y;
    return 0;
}

void TouchJoystick::setExternalAxes(float horizontal, float vertical) {
    // std::clamp would let NaN through, and it would then spoil every later sum in axes().
    auto safe = [](float v) { return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f; };
    external_ = {safe(horizontal), safe(vertical)};
}

void TouchJoystick::release() {
    finger_ = -1;
    fingerAxes_ = {0, 0};
}

void TouchJoystick::onPointerDown(const PointerEvent& e) {
    if (finger_ >= 0) return;  // a second finger on the pad does not take it over
    finger_ = e.pointerId;
    press_ = e.position;
    fingerAxes_ = {0, 0};
}

void TouchJoystick::onDrag(const PointerEvent& e) {
    if (e.pointerId != finger_) return;
    const auto* rt = getComponent<RectTransform>();
    const float units = radius * (rt ? rt->scaleFactor() : 1.0f);
    if (!(units > 0)) return;
    // With radius 100 and scale 2, full deflection takes 200 pixels, so a drag of 50 reads 0.25.
    Vector2 a = (e.position - press_) / units;
    const float len = glm::length(a);
    if (len > 1) a /= len;
    // Tests the length before it was capped at 1. Readings beyond the dead zone are not rescaled,
    // so they start at deadZone, not at 0.
    if (len < deadZone) a = {0, 0};
    fingerAxes_ = a;
}

void TouchJoystick::onPointerUp(const PointerEvent& e) {
    if (e.pointerId == finger_) release();
}

void TouchJoystick::onDisable() { release(); }

void TouchJoystick::reflect(TypeBuilder<TouchJoystick>& t) {
    t.field("radius", &TouchJoystick::radius)
        .field("deadZone", &TouchJoystick::deadZone)
        .property<float>("horizontal", [](const TouchJoystick& j) { return j.getAxis("Horizontal"); }, nullptr)
        .property<float>("vertical", [](const TouchJoystick& j) { return j.getAxis("Vertical"); }, nullptr)
        .property<bool>("touched", [](const TouchJoystick& j) { return j.touched(); }, nullptr);
}

HEX_REGISTER(TouchJoystick, Behaviour)

}  // namespace hex
