/*
 * Turns a tap on a tagged sign into a camera move: the tapped sign is disabled before the clip
 * starts, and a routine enables the next view's signs after kViewChangeSeconds.
 */
#include "game/menus/RoomSign.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "game/menus/StageSteps.h"

namespace game {

void RoomSign::update() {
    if (hex::SceneObject* sign = stage::tappedSign(engine(), signTag())) press(*sign);
}

void RoomSign::press(hex::SceneObject& sign) {
    stage::pressSound(cameraAnimation);
    // An object can carry several signs, so only those with this tag are disabled.
    for (auto* own : sign.getComponents<RoomSign>())
        if (own->signTag() == signTag()) own->setEnabled(false);
    otherSignsOff();
    stage::moveCamera(cameraAnimation, cameraClip());
    startRoutine(buttonsOn());
    if (*pressLine()) log(pressLine());
}

hex::Routine RoomSign::buttonsOn() {
    co_await wait(stage::kViewChangeSeconds);
    nextSignsOn();
}

HEX_REGISTER(RoomSign, Behaviour)

}  // namespace game
