/*
 * Hides the options, shows both joystick objects and sets the time scale to 1; a second touch in
 * the same frame just repeats these settings.
 */
#include "game/menus/closeOptionMenuButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/input/Input.h"
#include "game/menus/MenuSteps.h"

namespace game {

void closeOptionMenuButton::update() {
    for (int n = 0; n < engine().input().touchCount(); ++n) {
        menus::show(optionMenu, false);
        menus::show(joystick, true);
        menus::show(joystickRing, true);
        menus::setTimeScale(engine(), 1);
    }
}

HEX_REGISTER(closeOptionMenuButton, Behaviour)

}  // namespace game
