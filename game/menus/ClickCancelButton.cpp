/*
 * Resumes the game through cancel(), reached from touches in update() or from the button's press
 * in clickCancel().
 */
#include "game/menus/ClickCancelButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/input/Input.h"
#include "game/menus/MenuSteps.h"

namespace game {

void ClickCancelButton::update() {
    // Two fingers down run cancel() twice in one update, each pass setting the same values.
    for (int n = 0; n < engine().input().touchCount(); ++n) cancel();
}

void ClickCancelButton::clickCancel() {
    if (menus::onScreen(*this)) cancel();
}

void ClickCancelButton::cancel() {
    menus::setTimeScale(engine(), 1);
    menus::show(quitGameMenu, false);
    for (auto* shown : {&optionsButton, &joystick, &joystickRing, &reloadButton, &fireButton}) menus::show(*shown, true);
    menus::pauseSounds(audioStop, false);
}

HEX_REGISTER(ClickCancelButton, Behaviour)

}  // namespace game
