/*
 * Swaps the menu's buttons for the help, with the click sound, when pressed while its own object
 * is on screen.
 */
#include "game/menus/ClickHelpButton.h"

#include "engine/core/Registration.h"
#include "game/menus/MenuSteps.h"

namespace game {

void ClickHelpButton::clickHelp() {
    if (!menus::onScreen(*this)) return;
    menus::click(ljudHolder);
    menus::show(helpMenu, true);
    menus::show(menuButtons, false);
}

HEX_REGISTER(ClickHelpButton, Behaviour)

}  // namespace game
