/*
 * Ends the options' pause: clickNo() restarts the clock, swaps the options for their button and
 * the stick, and then has the sensitivity saved.
 */
#include "game/menus/ResumeGame.h"

#include "engine/core/Registration.h"
#include "game/menus/MenuSteps.h"
#include "game/session/KeptSensitivity.h"
#include "game/support/ComponentOn.h"

namespace game {

void ResumeGame::clickNo() {
    if (!menus::onScreen(*this)) return;
    menus::setTimeScale(engine(), 1);
    menus::show(optionMenu, false);
    menus::show(optionsButton, true);
    menus::show(joystick, true);
    // This is a component looked up on savedValue; the SaveSensitivityData that OptionMenuSlider
    // writes is reached by its static sliderValue instead.
    if (auto* holder = componentOn<saveSensitivityData>(savedValue)) holder->SaveData();
}

HEX_REGISTER(ResumeGame, Behaviour)

}  // namespace game
