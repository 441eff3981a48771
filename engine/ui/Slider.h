#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/UiBinding.h"

namespace hex {

class RectTransform;

/// A value between minValue and maxValue, left to right. Pressing or dragging on it moves the value
/// to the finger; every change calls onValueChanged with the new value (as a float). The fill child
/// stretches from the left edge to the value and the handle child stands at it.
class Slider : public Behaviour {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    std::vector<UiBinding> onValueChanged;

    float value() const { return value_; }
    /// Clamps (and rounds with wholeNumbers); calls the bindings when the value changed.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    /// 0..1 along the bar.
    float normalizedValue() const;
    /// Puts the fill and handle where the value says (the UI system does it every frame).
    void updateVisuals();

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;

    static void reflect(TypeBuilder<Slider>& t);

private:
    float clampValue(float v) const;
    void moveTo(const PointerEvent& e);
    float value_ = 0;
};

}  // namespace hex
