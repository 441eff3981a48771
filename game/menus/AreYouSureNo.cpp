/*
 * Answers the leave question with no, swapping it for the options. start() binds the press to
 * TaskOnClick by its name, so a rename must change the string too.
 */
#include "game/menus/AreYouSureNo.h"

#include "engine/core/Registration.h"
#include "engine/ui/Button.h"
#include "game/menus/MenuSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void AreYouSureNo::start() {
    if (auto* button = componentOn<hex::Button>(btn1)) button->onClick.push_back(hex::bindingTo(*this, "TaskOnClick"));
}

void AreYouSureNo::TaskOnClick() {
    if (!menus::onScreen(*this)) return;
    menus::show(OptionMenu, true);
    menus::show(AreYouSureText, false);
}

HEX_REGISTER(AreYouSureNo, Behaviour)

}  // namespace game
