#include "game/menus/CheckingGDPR.h"

#include "engine/ads/AdsSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/prefs/Prefs.h"
#include "game/menus/MenuSteps.h"
#include "game/support/SettingsKeys.h"

namespace game {

namespace {
constexpr int kAnswered = 1;  // for either answer: which one is the advertising layer's to keep
}

void CheckingGDPR::start() {
    // Anything but 0 was written by an answer (or by hand): the question is not asked again.
    const bool answered = engine().prefs().getInt(settings::kConsentAnswered, 0) != 0;
    menus::show(GDPRmenu, !answered);
    menus::show(menuButtons, answered);
}

void CheckingGDPR::AcceptGdprButton() { answer(true); }
void CheckingGDPR::RejectGdprButton() { answer(false); }

bool CheckingGDPR::asking() const {
    const hex::SceneObject* panel = GDPRmenu.get();
    return panel && panel->activeInHierarchy();
}

void CheckingGDPR::answer(bool consent) {
    if (auto* ads = engine().system<hex::AdsSystem>()) ads->setConsent(consent);
    menus::show(GDPRmenu, false);
    menus::show(menuButtons, true);
    engine().prefs().setInt(settings::kConsentAnswered, kAnswered);
    log(consent ? "privacy: consent given" : "privacy: consent refused");
}

HEX_REGISTER(CheckingGDPR, Behaviour)

}  // namespace game
