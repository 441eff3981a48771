/*
 * Keeps the slider, the stored brightness and the reference figure in step: enabling reads the
 * stored percent, dragging writes it, and both end in showReference().
 */
#include "game/menus/BrightnessSlider.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/support/DisplayBrightness.h"

namespace game {

void BrightnessSlider::onEnable() {
    const int percent = brightness::storedPercent(engine());
    if (auto* s = slider.get()) s->setValueWithoutNotify(float(percent));
    showReference(percent);
}

void BrightnessSlider::DragSlider(float value) {
    // lround has no defined result for NaN or infinity.
    if (!std::isfinite(value)) return;
    const int percent = static_cast<int>(std::lround(value));
    brightness::store(engine(), percent);
    // Read back, so the figure shows the stored percent and not the requested one.
    showReference(brightness::storedPercent(engine()));
}

void BrightnessSlider::showReference(int percent) {
    if (auto* figure = referenceFigure.get()) {
        const float tone = brightness::referenceTone(percent);
        figure->color = hex::Color(tone, tone, tone * 1.05f, 1);
    }
}

HEX_REGISTER(BrightnessSlider, Behaviour)

}  // namespace game
