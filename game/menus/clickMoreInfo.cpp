/*
 * Opens the maker's web page on a press, but only while menus::onScreen accepts this button;
 * otherwise nothing happens.
 */
#include "game/menus/clickMoreInfo.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "game/menus/MenuSteps.h"

namespace game {

void clickMoreInfo::openHemsida() {
    if (menus::onScreen(*this)) engine().app().openLink(hex::Application::Link::MakerWebPage);
}

HEX_REGISTER(clickMoreInfo, Behaviour)

}  // namespace game
