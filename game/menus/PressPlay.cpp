#include "game/menus/PressPlay.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "game/menus/PressBack1.h"
#include "game/menus/PressHelp.h"
#include "game/menus/PressHighscore.h"
#include "game/menus/PressQuit.h"
#include "game/menus/StageSteps.h"

namespace game {

void PressPlay::update() {
    if (hex::SceneObject* sign = stage::tappedSign(engine(), tags("play"))) press(*sign);
}

void PressPlay::press(hex::SceneObject& sign) {
    stage::pressSound(cameraAnimation);
    if (auto* own = sign.getComponent<PressPlay>()) own->setEnabled(false);
    stage::setLive<PressHelp>(helpButton, false);
    stage::setLive<PressQuit>(quitButton, false);
    stage::setLive<PressHighscore>(highscoreKnapp, false);
    stage::moveCamera(cameraAnimation, "MenuCamera");
    startRoutine(buttonsOn());
    log("Play!");
}

hex::Routine PressPlay::buttonsOn() {
    co_await wait(stage::kViewChangeSeconds);
    stage::setLive<PressBack1>(backButton1, true);
}

HEX_REGISTER(PressPlay, Behaviour)

}  // namespace game
