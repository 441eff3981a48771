/*
 * Opens the maker's store page through the application's named link, so no address is kept here,
 * and only while the button is on screen.
 */
#include "game/menus/MoreGamesLink.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "game/menus/MenuSteps.h"

namespace game {

void MoreGamesLink::clickMoreGames() {
    if (menus::onScreen(*this)) engine().app().openLink(hex::Application::Link::MakerStorePage);
}

HEX_REGISTER(MoreGamesLink, Behaviour)

}  // namespace game
