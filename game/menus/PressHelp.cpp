#include "game/menus/PressHelp.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "game/menus/PressBack2.h"
#include "game/menus/PressHighscore.h"
#include "game/menus/PressPlay.h"
#include "game/menus/PressQuit.h"
#include "game/menus/StageSteps.h"

namespace game {

void PressHelp::update() {
    if (hex::SceneObject* sign = stage::tappedSign(engine(), tags("help"))) press(*sign);
}

void PressHelp::press(hex::SceneObject& sign) {
    stage::pressSound(cameraAnimation);
    if (auto* own = sign.getComponent<PressHelp>()) own->setEnabled(false);
    stage::setLive<PressQuit>(quitButton, false);
    stage::setLive<PressPlay>(playButton, false);
    stage::setLive<PressHighscore>(highscoreKnapp, false);
    stage::moveCamera(cameraAnimation, "MenuCameraHelp");
    startRoutine(buttonsOn());
    log("Help!");
}

hex::Routine PressHelp::buttonsOn() {
    co_await wait(stage::kViewChangeSeconds);
    stage::setLive<PressBack2>(backButton2, true);
}

HEX_REGISTER(PressHelp, Behaviour)

}  // namespace game
