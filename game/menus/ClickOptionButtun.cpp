/*
 * Opens the options, hides the stick and its ring and stops the clock in a frame with a touch,
 * wherever it lands. Each step sets a fixed state, so a second finger ends in the same result.
 */
#include "game/menus/ClickOptionButtun.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/input/Input.h"
#include "game/menus/MenuSteps.h"

namespace game {

void ClickOptionButtun::update() {
    for (int n = 0; n < engine().input().touchCount(); ++n) {
        menus::show(optionMenu, true);
        menus::show(joystick, false);
        menus::show(joystickRing, false);
        menus::setTimeScale(engine(), 0);
    }
}

HEX_REGISTER(ClickOptionButtun, Behaviour)

}  // namespace game
