/*
 * Lets the advertising back-end add its quads to the renderer's overlay, in frames where an
 * advertisement is showing.
 */
#include "engine/ads/AdOverlaySystem.h"

#include "engine/ads/AdsSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

namespace hex {

void AdOverlaySystem::afterGUI() {
    auto* ads = engine_.system<AdsSystem>();
    auto* renderer = engine_.system<RenderSystem>();
    if (!ads || !renderer || !ads->showing()) return;
    // The interface is optional here: without it drawOverlay receives a null text renderer.
    auto* ui = engine_.system<UiSystem>();
    ads->backend().drawOverlay(renderer->overlay(), ui ? &ui->text() : nullptr, engine_.app().screenWidth,
                               engine_.app().screenHeight);
}

HEX_REGISTER_SYSTEM(AdOverlaySystem)

}  // namespace hex
