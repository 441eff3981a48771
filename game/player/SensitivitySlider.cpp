/*
 * Loads the look sensitivity from the preferences at start, and passes slider drags to the holder
 * object and hSliderValue. A drag does not write the preferences here.
 */
#include "game/player/SensitivitySlider.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Slider.h"
#include "game/session/KeptSensitivity.h"
#include "game/support/SettingsKeys.h"

namespace game {

void SensitivitySlider::start() {
    const int stored = engine().prefs().getInt(settings::kLookSensitivity);
    // Zero counts as nothing stored, so a saved 0 is replaced by 150.
    if (stored != 0) {
        hSliderValue = static_cast<float>(stored);
    } else {
        engine().prefs().setInt(settings::kLookSensitivity, 150);
        hSliderValue = 150;
    }
    // The slider is set without notifying, so showing the value does not come back as a drag.
    if (auto* s = slider.get())
        if (auto* holder = hex::componentOf<saveSensitivityData>(savedValue.get())) s->setValueWithoutNotify(holder->sliderValue);
}

void SensitivitySlider::DragSlider(float value) {
    if (auto* holder = hex::componentOf<saveSensitivityData>(savedValue.get())) holder->sliderValue = value;
    hSliderValue = value;
}

HEX_REGISTER(SensitivitySlider, Behaviour)

}  // namespace game
