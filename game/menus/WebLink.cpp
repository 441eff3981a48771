/*
 * Asks for the store page once per current touch in every update, so a held finger keeps asking.
 */
#include "game/menus/WebLink.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/input/Input.h"

namespace game {

void WebLink::update() {
    for (int n = 0; n < engine().input().touchCount(); ++n) engine().app().openLink(hex::Application::Link::MakerStorePage);
}

HEX_REGISTER(WebLink, Behaviour)

}  // namespace game
