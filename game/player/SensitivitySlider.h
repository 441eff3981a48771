#pragma once
#include "engine/core/Behaviour.h"

namespace hex {
class Slider;
}

namespace game {

/// The options menu's sensitivity slider: shows the holder's value and writes drags back into it.
class SensitivitySlider : public hex::Behaviour {
public:
    HEX_FIELD(float, hSliderValue) = 0;
    HEX_FIELD(hex::Ref<hex::Slider>, slider);
    HEX_FIELD(hex::Ref<hex::SceneObject>, savedValue);

    void start() override;
    /// The slider's value-changed event.
    HEX_OP(void, DragSlider)(float value);
};

}  // namespace game
