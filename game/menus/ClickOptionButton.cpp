/*
 * Opens the options over a stopped clock and hides the stick and the options button;
 * ResumeGame::clickNo() takes the same four steps in reverse.
 */
#include "game/menus/ClickOptionButton.h"

#include "engine/core/Registration.h"
#include "game/menus/MenuSteps.h"

namespace game {

void ClickOptionButton::clickOption() {
    if (!menus::onScreen(*this)) return;
    menus::show(optionMenu, true);
    menus::show(joystick, false);
    menus::show(optionButton, false);
    menus::setTimeScale(engine(), 0);
}

HEX_REGISTER(ClickOptionButton, Behaviour)

}  // namespace game
