#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/GuiStyle.h"

namespace game {

/// A sensitivity slider drawn by the immediate-mode interface, 10 to 600, kept process-wide in
/// SaveSensitivityData and pushed into the look control every frame.
class OptionMenuSlider : public hex::Behaviour {
public:
    static constexpr float kMin = 10, kMax = 600, kFirstRun = 150;

    HEX_FIELD(float, hSliderValue) = 0;
    HEX_FIELD(hex::GuiStyle, style);   // the track
    HEX_FIELD(hex::GuiStyle, style1);  // the thumb

    void start() override;
    void update() override;
    void onGUI() override;
};

}  // namespace game
