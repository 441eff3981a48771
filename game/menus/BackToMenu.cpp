/*
 * Swaps the options for the leave question, then has the sensitivity holder save its data; without
 * a holder the question still comes up.
 */
#include "game/menus/BackToMenu.h"

#include "engine/core/Registration.h"
#include "game/menus/MenuSteps.h"
#include "game/session/KeptSensitivity.h"
#include "game/support/ComponentOn.h"

namespace game {

void BackToMenu::backToMenu() {
    if (!menus::onScreen(*this)) return;
    menus::show(AreYouSureText, true);
    menus::show(OptionMenu, false);
    if (auto* holder = componentOn<saveSensitivityData>(savedValue)) holder->SaveData();
}

HEX_REGISTER(BackToMenu, Behaviour)

}  // namespace game
