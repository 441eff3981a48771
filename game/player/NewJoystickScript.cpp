/*
 * Turns a pointer position over the background image into a direction in inputDir, then moves the
 * knob to match. A press is handled as a drag, and release or disabling zeroes both the reading
 * and the knob. A drag that cannot be measured leaves the last reading in place.
 */
#include "game/player/NewJoystickScript.h"

#include "engine/core/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {

void NewJoystickScript::start() {
    bgImage.reset(getComponent<hex::Image>());
    hex::Image* knob = nullptr;
    if (hex::Transform* first = transform().child(0)) knob = first->object().getComponent<hex::Image>();
    joystickImage.reset(knob);
    inputDir = hex::Vector2(0);
}

void NewJoystickScript::onDrag(const hex::PointerEvent& e) {
    auto* bg = bgImage.get();
    if (!bg) return;
    auto* rt = bg->getComponent<hex::RectTransform>();
    if (!rt) return;
    const hex::Rect r = rt->rect();
    const float w = r.width, h = r.height;
    // Both sizes are divisors below, so a rectangle not yet laid out is skipped.
    if (w <= 0 || h <= 0) return;
    hex::Vector2 local;
    if (!hex::RectTransformUtility::screenPointToLocalPointInRectangle(*rt, e.position, e.pressCamera, local)) return;
    inputDir = {local.x / w, local.y / h};
    // Only long readings are shortened, so small deflections keep their strength: (1, 1) becomes
    // about (0.71, 0.71), while (0.5, 0) stays.
    if (glm::length(inputDir) > 1) inputDir = glm::normalize(inputDir);
    if (offset != 0) placeKnob({w / offset * inputDir.x, h / offset * inputDir.y});
}

void NewJoystickScript::resetJoystick() {
    inputDir = hex::Vector2(0);
    placeKnob(hex::Vector2(0));
}

void NewJoystickScript::placeKnob(hex::Vector2 anchored) {
    if (auto* knob = joystickImage.get())
        if (auto* rt = knob->getComponent<hex::RectTransform>()) rt->anchoredPosition = anchored;
}

HEX_REGISTER(NewJoystickScript, Behaviour)

}  // namespace game
