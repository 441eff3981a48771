/*
 * Swaps the menu buttons for the consent panel with a click, ignoring calls while the button is
 * off screen.
 */
#include "game/menus/clickPrivacyOption.h"

#include "engine/core/Registration.h"
#include "game/menus/MenuSteps.h"

namespace game {

void clickPrivacyOption::openGDPRMenu() {
    if (!menus::onScreen(*this)) return;
    menus::click(ljudHolder);
    menus::show(GDPRmenu, true);
    menus::show(menuButtons, false);
}

HEX_REGISTER(clickPrivacyOption, Behaviour)

}  // namespace game
