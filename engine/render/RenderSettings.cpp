/*
 * Publishes the scene's light and fog fields by name and tells the render system when such a
 * component is enabled or disabled. Without a render system in the engine, both notices are
 * skipped.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/render/RenderSystem.h"

namespace hex {

void RenderSettings::reflect(TypeBuilder<RenderSettings>& t) {
    // oneOf() follows the field it restricts, so fogMode and its list must stay together.
    t.field("ambientLight", &RenderSettings::ambientLight)
        .field("fog", &RenderSettings::fog)
        .field("fogColor", &RenderSettings::fogColor)
        .field("fogMode", &RenderSettings::fogMode)
        .oneOf({"exponential", "exp2", "linear"})
        .field("fogDensity", &RenderSettings::fogDensity)
        .field("fogStart", &RenderSettings::fogStart)
        .field("fogEnd", &RenderSettings::fogEnd)
        .field("skyColor", &RenderSettings::skyColor);
}
HEX_REGISTER(RenderSettings, Component)

void RenderSettings::onEnable() {
    if (auto* r = engine().system<RenderSystem>()) r->settingsEnabled(*this);
}

void RenderSettings::onDisable() {
    if (auto* r = engine().system<RenderSystem>()) r->settingsDisabled(*this);
}

}  // namespace hex
