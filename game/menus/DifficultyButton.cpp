#include "game/menus/DifficultyButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "game/menus/MenuSteps.h"
#include "game/session/BetweenScenesValues.h"

namespace game {

void DifficultyButton::play() { engine().scenes().loadScene(kLevelScene); }

void DifficultyButton::press() {
    // Two buttons in one frame: the later press is the choice, and the level is asked for once.
    BetweenScenesValues::chooseDifficulty(difficulty());
    menus::click(ljudHolder);
    menus::show(difficultyButtons, false);
    menus::show(loadingText, true);
    play();
}

HEX_REGISTER(DifficultyButton, Behaviour)

}  // namespace game
