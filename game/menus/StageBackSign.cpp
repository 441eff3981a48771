#include "game/menus/StageBackSign.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "game/menus/StageSteps.h"

namespace game {

void StageBackSign::update() {
    if (hex::SceneObject* sign = stage::tappedSign(engine(), signTag())) press(*sign);
}

void StageBackSign::press(hex::SceneObject& sign) {
    stage::pressSound(cameraAnimation);
    // The sign tapped may carry the other view's back behaviour; only this kind goes dead.
    for (auto* own : sign.getComponents<StageBackSign>())
        if (own->signTag() == signTag()) own->setEnabled(false);
    stage::moveCamera(cameraAnimation, cameraClip());
    startRoutine(buttonsOn());
}

hex::Routine StageBackSign::buttonsOn() {
    co_await wait(stage::kViewChangeSeconds);
    stage::roomLive(quitButton, helpButton, playButton, highscoreKnapp);
}

HEX_REGISTER(StageBackSign, Behaviour)

}  // namespace game
