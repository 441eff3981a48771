/*
 * Opens the game's store page for the touches update() finds on the screen, without looking at
 * where they land.
 */
#include "game/menus/NewGameLink.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/input/Input.h"

namespace game {

void NewGameLink::update() {
    for (int n = 0; n < engine().input().touchCount(); ++n) engine().app().openLink(hex::Application::Link::GameStorePage);
}

HEX_REGISTER(NewGameLink, Behaviour)

}  // namespace game
