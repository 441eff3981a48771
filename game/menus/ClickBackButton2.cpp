/*
 * Closes the card on touch; onEnable() reports the panel as shown to touches_, which update() then
 * asks for a count.
 */
#include "game/menus/ClickBackButton2.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "game/menus/MenuSteps.h"

namespace game {

void ClickBackButton2::onEnable() { touches_.panelShown(engine().input()); }

void ClickBackButton2::update() {
    // Two counted touches give two clicks.
    for (int n = touches_.count(engine().input()); n > 0; --n) {
        menus::click(ljudHolder);
        menus::show(helpMenu, false);
        menus::show(menuButtons, true);
    }
}

HEX_REGISTER(ClickBackButton2, Behaviour)

}  // namespace game
