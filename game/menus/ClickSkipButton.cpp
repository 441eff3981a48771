/*
 * Ends the intro through the StartCameraAnimation on gameController, then hides skipButton; either
 * step is passed over by itself when its target is not there.
 */
#include "game/menus/ClickSkipButton.h"

#include "engine/core/Registration.h"
#include "game/menus/StartCameraAnimation.h"
#include "game/support/ComponentOn.h"

namespace game {

void ClickSkipButton::clickSkip() {
    if (auto* intro = componentOn<StartCameraAnimation>(gameController)) intro->SkipIntro();
    if (auto* button = skipButton.get()) button->setActive(false);
}

HEX_REGISTER(ClickSkipButton, Behaviour)

}  // namespace game
