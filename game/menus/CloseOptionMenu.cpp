/*
 * Restarts the clock, hides the options and brings the four controls back in a frame with a touch,
 * wherever it lands.
 */
#include "game/menus/CloseOptionMenu.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/input/Input.h"
#include "game/menus/MenuSteps.h"

namespace game {

void CloseOptionMenu::update() {
    for (int n = 0; n < engine().input().touchCount(); ++n) {
        menus::setTimeScale(engine(), 1);
        menus::show(optionMenu, false);
        // The list holds the fields' addresses, so the loop reads the references in place instead
        // of copying them.
        for (auto* control : {&fireButton, &reloadButton, &joystick, &joystickring}) menus::show(*control, true);
    }
}

HEX_REGISTER(CloseOptionMenu, Behaviour)

}  // namespace game
