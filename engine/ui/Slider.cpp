/*
 * Keeps one number within a range and mirrors it into the anchors of a fill and a handle
 * rectangle. Presses and drags both run through moveTo, which turns the finger's position into a
 * fraction of the slide area and passes the resulting value to setValue. That clamps, stores,
 * moves the visuals and then calls the bindings.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace hex {

float Slider::clampValue(float v) const {
    // The limits may come in either order; std::clamp needs the lower one first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN would slip through the clamp. Infinities land here too, so even +infinity gives the
    // lower limit.
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::setValueWithoutNotify(float v) {
    value_ = clampValue(v);
    updateVisuals();
}

void Slider::setValue(float v) {
    const float next = clampValue(v);
    // Compares after clamping and rounding, so dragging past an end or within one whole step calls
    // no bindings.
    if (next == value_) return;
    value_ = next;
    updateVisuals();
    invokeBindings(onValueChanged, Json(value_), engine().log(), "Slider on '" + object().path() + "'");
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Reversed limits work too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::updateVisuals() {
    const float n = normalizedValue();
    if (auto* f = fillRect.get()) {
        f->anchorMin = {0, 0};
        f->anchorMax = {n, 1};
    }
    if (auto* h = handleRect.get()) {
        h->anchorMin = {n, 0};
        h->anchorMax = {n, 1};
    }
}

void Slider::moveTo(const PointerEvent& e) {
    if (!interactable) return;
    // The handle travels inside its parent (the slide area); without one, the slider's own rectangle.
    const RectTransform* area = nullptr;
    if (auto* h = handleRect.get(); h && h->transform().parent())
        area = h->transform().parent()->object().getComponent<RectTransform>();
    if (!area)
        if (auto* f = fillRect.get(); f && f->transform().parent())
            area = f->transform().parent()->object().getComponent<RectTransform>();
    if (!area) area = getComponent<RectTransform>();
    if (!area) return;
    Vector2 local;
    if (!RectTransformUtility::screenPointToLocalPointInRectangle(*area, e.position, e.pressCamera, local)) return;
    const Rect r = area->rect();
    if (r.width <= 0) return;
    // Both x values are measured from the pivot. With r.x = -100 and width 200, local.x = 50 gives
    // 150 / 200 = 0.75.
    const float n = std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f);
    setValue(minValue + (maxValue - minValue) * n);
}

void Slider::onPointerDown(const PointerEvent& e) { moveTo(e); }
void Slider::onDrag(const PointerEvent& e) { moveTo(e); }

void Slider::reflect(TypeBuilder<Slider>& t) {
    t.field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("interactable", &Slider::interactable)
        .field("value", &Slider::value_)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("onValueChanged", &Slider::onValueChanged)
        .op("setValue", &Slider::setValue);
}

HEX_REGISTER(Slider, Behaviour)

}  // namespace hex
