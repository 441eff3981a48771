/*
 * Swaps the level panel for the difficulty panel and preselects the warehouse for as long as a
 * touch is present, whatever its phase.
 */
#include "game/menus/StartDifficultyMenu.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/input/Input.h"
#include "game/menus/MenuSteps.h"
#include "game/menus/WhatLevelIsVald.h"
#include "game/support/ComponentOn.h"

namespace game {

void StartDifficultyMenu::update() {
    for (int n = 0; n < engine().input().touchCount(); ++n) {
        menus::show(difficultyMenu, true);
        menus::show(levelMenu, false);
        if (auto* level = componentOn<WhatLevelIsVald>(whatLevel)) {
            // chosenScene() returns the first flag set, so clearing the other three leaves exactly
            // one choice.
            level->warehouse = true;
            level->hotel = false;
            level->yard = false;
            level->swamp = false;
        }
    }
}

HEX_REGISTER(StartDifficultyMenu, Behaviour)

}  // namespace game
