#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/ui/UiSystem.h"

namespace hex {

float Canvas::scaleFactor(int screenWidth, int screenHeight) const {
    if (!scaleWithScreenSize || referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 ||
        screenHeight <= 0)
        return 1.0f;
    // In log space, so a screen twice as wide and half as tall keeps the reference scale at 0.5.
    const float lw = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
    const float lh = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(lw + (lh - lw) * m);
}

float Canvas::scaleFactor() const {
    const Application& app = engine().app();
    return scaleFactor(app.screenWidth, app.screenHeight);
}

void Canvas::onEnable() {
    if (auto* ui = engine().system<UiSystem>()) ui->canvasEnabled(*this);
}

HEX_REGISTER(Canvas, Component)

}  // namespace hex
