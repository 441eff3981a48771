/*
 * Leads both ways out, a touch seen by update() and the button's press, into leave(), which
 * restarts the clock and activates the advertisement holder.
 */
#include "game/menus/ClickOkQuitButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/input/Input.h"
#include "game/menus/MenuSteps.h"

namespace game {

void ClickOkQuitButton::update() {
    for (int n = 0; n < engine().input().touchCount(); ++n) leave();
}

void ClickOkQuitButton::clickOkQuit() {
    if (menus::onScreen(*this)) leave();
}

void ClickOkQuitButton::leave() {
    // PressBackButton sets the scale to 0 when it asks about leaving; this ends that pause.
    menus::setTimeScale(engine(), 1);
    menus::show(PlayAdsHolder, true);
}

HEX_REGISTER(ClickOkQuitButton, Behaviour)

}  // namespace game
