/*
 * Stops the level and puts up the quit question on Escape, unless roadTaken() finds a reason to
 * leave the key alone. That check reads the advertisement, holder and player states anew for each
 * press and keeps nothing between them. An empty reference gives no reason, so the question still
 * comes up.
 */
#include "game/menus/PressBackButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/input/Input.h"
#include "game/ads/PlayAds.h"
#include "game/health/PlayerHealth.h"
#include "game/menus/MenuSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

bool PressBackButton::roadTaken() const {
    if (auto* ads = componentOn<PlayAds>(gameController))
        if (ads->startTimer || ads->showingAds) return true;
    // This is the holder's own switch, the one ClickOkQuitButton::leave() turns on, so it counts
    // even under an inactive parent.
    if (auto* holder = PlayAdsHolder.get())
        if (holder->activeSelf()) return true;
    if (auto* player = playerHealth.get()) {
        // An inactive body is enough by itself; its health is not looked at.
        if (!player->activeInHierarchy()) return true;
        if (auto* health = player->getComponent<PlayerHealth>())
            if (health->deadPlayer) return true;
    }
    return false;
}

void PressBackButton::update() {
    // The key is tested first, so the lookups in roadTaken() run only in the frame of a press.
    if (!engine().input().getKeyDown("Escape") || roadTaken()) return;
    menus::setTimeScale(engine(), 0);
    menus::show(quitGameMenu, true);
    menus::pauseSounds(audioStop, true);
    for (auto* hidden : {&optionsMenu, &optionsButton, &joystick, &joystickRing, &AreYouSureText})
        menus::show(*hidden, false);
}

HEX_REGISTER(PressBackButton, Behaviour)

}  // namespace game
