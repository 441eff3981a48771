#include "game/ads/ShowAds.h"

#include "engine/ads/AdsSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace game {

void ShowAds::awake() {
    if (showingAds) return;
    showingAds = true;
    engine().time().timeScale = 1;
    auto* ads = engine().system<hex::AdsSystem>();
    if (!ads || !ads->interstitialReady()) {
        readyToMainMenu();
        return;
    }
    // Listening before the show: a show that fails is reported at the start of the next frame, before
    // this component's start. Owned by it, so they end with the level.
    ads->subscribe(hex::AdEventKind::Closed, [this](const hex::AdEvent& e) { InterstitialAdClosedEvent(e); }, *this);
    ads->subscribe(hex::AdEventKind::ShowFailed, [this](const hex::AdEvent& e) { InterstitialAdShowFailedEvent(e); },
                   *this);
    // Paused by us before the show, so the advertisement's close does not bring the level's sound
    // back for the frame before the menu: the menu resumes it.
    if (auto* audio = engine().system<hex::AudioSystem>()) audio->setPaused(true);
    ads->showInterstitial();
}

void ShowAds::start() {
    if (auto* ads = engine().system<hex::AdsSystem>()) ads->loadInterstitial();
}

void ShowAds::readyToMainMenu() {
    if (leaving_) return;
    leaving_ = true;
    engine().time().timeScale = 1;
    engine().scenes().loadScene("Menu");
}

void ShowAds::InterstitialAdClosedEvent(const hex::AdEvent&) { readyToMainMenu(); }
void ShowAds::InterstitialAdShowFailedEvent(const hex::AdEvent&) { readyToMainMenu(); }

HEX_REGISTER(ShowAds, Behaviour)

}  // namespace game
