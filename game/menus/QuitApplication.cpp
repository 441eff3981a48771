/*
 * Leaves the game on a touch that was not already down when the screen came up; onEnable() notes
 * those fingers afresh each time.
 */
#include "game/menus/QuitApplication.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"

namespace game {

void QuitApplication::onEnable() { touches_.panelShown(engine().input()); }

void QuitApplication::update() {
    if (touches_.count(engine().input()) > 0) engine().app().quit();
}

HEX_REGISTER(QuitApplication, Behaviour)

}  // namespace game
