/*
 * Adds each frame's share of the 8 seconds to a level and passes it to the shared graphics fade
 * until it reaches 1.
 */
#include "game/endings/FadeGuiTexture.h"

#include "engine/core/Registration.h"
#include "engine/core/Time.h"

namespace game {

void FadeGuiTexture::start() {
    fade = 0;
    graphics_.begin(object());
}

void FadeGuiTexture::update() {
    if (fade >= 1) return;
    fade += time().deltaTime / kFadeSeconds;
    graphics_.apply(fade);
}

HEX_REGISTER(FadeGuiTexture, Behaviour)

}  // namespace game
