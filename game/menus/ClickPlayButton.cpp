/*
 * Puts the difficulty choice in place of the menu, with the click sound, when pressed while its
 * own object is on screen.
 */
#include "game/menus/ClickPlayButton.h"

#include "engine/core/Registration.h"
#include "game/menus/MenuSteps.h"

namespace game {

void ClickPlayButton::clickPlay() {
    if (!menus::onScreen(*this)) return;
    menus::click(ljudHolder);
    menus::show(difficultyMenu, true);
    menus::show(Menu, false);
}

HEX_REGISTER(ClickPlayButton, Behaviour)

}  // namespace game
