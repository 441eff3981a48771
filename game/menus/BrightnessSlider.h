#pragma once
#include "engine/core/Behaviour.h"

namespace hex {
class Image;
class Slider;
}  // namespace hex

namespace game {

/// The options' brightness slider (in percent) with its reference figure, which shows the tone a
/// barely visible shadow has at the chosen brightness. Every change is stored and shown at once.
class BrightnessSlider : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::Slider>, slider);
    HEX_FIELD(hex::Ref<hex::Image>, referenceFigure);

    void onEnable() override;
    /// The slider's value-changed event.
    HEX_OP(void, DragSlider)(float value);

private:
    void showReference(int percent);
};

}  // namespace game
