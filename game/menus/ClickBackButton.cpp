/*
 * Plays the click, hides the help and shows the menu's buttons, all only while the button is on
 * screen.
 */
#include "game/menus/ClickBackButton.h"

#include "engine/core/Registration.h"
#include "game/menus/MenuSteps.h"

namespace game {

void ClickBackButton::closeHelp() {
    if (!menus::onScreen(*this)) return;
    menus::click(ljudHolder);
    menus::show(helpsceneMenu, false);
    menus::show(MenuButtons, true);
}

HEX_REGISTER(ClickBackButton, Behaviour)

}  // namespace game
