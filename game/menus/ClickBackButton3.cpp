/*
 * Plays the click and swaps the difficulty choice for the menu; a press while off screen does
 * nothing.
 */
#include "game/menus/ClickBackButton3.h"

#include "engine/core/Registration.h"
#include "game/menus/MenuSteps.h"

namespace game {

void ClickBackButton3::clickBack() {
    if (!menus::onScreen(*this)) return;
    menus::click(ljudHolder);
    menus::show(difficultyMenu, false);
    menus::show(Menu, true);
}

HEX_REGISTER(ClickBackButton3, Behaviour)

}  // namespace game
