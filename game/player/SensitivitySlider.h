#pragma once
#include "engine/core/Behaviour.h"

namespace hex {
class Slider;
}

namespace game {

/// The options menu's sensitivity slider: shows the holder's value and writes drags back into it.
class SensitivitySlider : public hex::Behaviour {
public:
    float hSliderValue = 0;
    hex::Ref<hex::Slider> slider;
    hex::Ref<hex::SceneObject> savedValue;

    void start() override;
    /// The slider's value-changed event.
    void DragSlider(float value);
    static void reflect(hex::TypeBuilder<SensitivitySlider>& t);
};

}  // namespace game
