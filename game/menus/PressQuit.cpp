/*
 * Logs the press and asks the application to quit, provided the button's object is on screen.
 */
#include "game/menus/PressQuit.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "game/menus/MenuSteps.h"

namespace game {

void PressQuit::clickQuit() {
    if (!menus::onScreen(*this)) return;
    log("Quit!");
    engine().app().quit();
}

HEX_REGISTER(PressQuit, Behaviour)

}  // namespace game
