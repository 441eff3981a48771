#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Process-wide sensitivity used only by the immediate-mode options slider.
class SaveSensitivityData : public hex::Behaviour {
public:
    static inline float sliderValue = 0;
    HEX_PROPERTY(float, sliderValue, sliderValueNow, setSliderValue);

    void awake() override;
    float sliderValueNow() const { return sliderValue; }
    void setSliderValue(const float& v) { sliderValue = v; }
};

}  // namespace game
