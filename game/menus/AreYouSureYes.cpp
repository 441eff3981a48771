/*
 * Leaves the game for the menu: stores the sensitivity, starts the way out through PlayAds, then
 * closes the question.
 */
#include "game/menus/AreYouSureYes.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/prefs/Prefs.h"
#include "game/ads/PlayAds.h"
#include "game/menus/MenuSteps.h"
#include "game/session/KeptSensitivity.h"
#include "game/support/ComponentOn.h"
#include "game/support/SettingsKeys.h"

namespace game {

void AreYouSureYes::goBackToMenu() {
    if (!menus::onScreen(*this)) return;
    if (auto* holder = componentOn<saveSensitivityData>(savedValue))
        engine().prefs().setIntTruncated(settings::kSlideData, holder->sliderValue);
    if (auto* ads = componentOn<PlayAds>(gameController)) ads->toMainMenu();
    menus::show(AreYouSureMenu, false);
    // Outside the checks above, so the clock runs at 1 again even when no PlayAds was found.
    menus::setTimeScale(engine(), 1);
}

HEX_REGISTER(AreYouSureYes, Behaviour)

}  // namespace game
