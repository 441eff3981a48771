/*
 * Closes the card on a touch that was not already down when it came up: onEnable() notes the
 * opening fingers in touches_, and update() answers the others.
 */
#include "game/menus/ClickOkButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "game/atmosphere/MenuSounds.h"
#include "game/menus/MenuSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void ClickOkButton::onEnable() { touches_.panelShown(engine().input()); }

void ClickOkButton::update() {
    // count() is called once, as the loop starts: it forgets opening fingers that lift in this
    // frame, so a second call would count them as fresh.
    for (int n = touches_.count(engine().input()); n > 0; --n) {
        if (auto* sound = componentOn<MenuSounds>(ljudHolder)) sound->buttonClick();
        menus::show(helpsceneMenu, false);
        menus::show(playButton, true);
        menus::show(quitButton, true);
        menus::show(helpButton, true);
        menus::show(webButton, true);
    }
}

HEX_REGISTER(ClickOkButton, Behaviour)

}  // namespace game
