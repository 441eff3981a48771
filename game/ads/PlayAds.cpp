#include "game/ads/PlayAds.h"

#include "engine/ads/AdsSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace game {

void PlayAds::start() {
    // Early, so one is likely ready when the level ends.
    if (auto* ads = engine().system<hex::AdsSystem>()) ads->loadInterstitial();
}

void PlayAds::toMainMenu() {
    if (roadStarted_) return;
    roadStarted_ = true;
    if (auto* ads = engine().system<hex::AdsSystem>()) {
        ads->loadInterstitial();
        using K = hex::AdEventKind;
        // Owned by this component: they end with the level, so a late report reaches nothing.
        const auto on = [&](K kind, void (PlayAds::*handler)(const hex::AdEvent&)) {
            ads->subscribe(kind, [this, handler](const hex::AdEvent& e) { (this->*handler)(e); }, *this);
        };
        on(K::AdReady, &PlayAds::InterstitialOnAdReadyEvent);
        on(K::LoadFailed, &PlayAds::InterstitialOnAdLoadFailed);
        on(K::Opened, &PlayAds::InterstitialOnAdOpenedEvent);
        on(K::Clicked, &PlayAds::InterstitialOnAdClickedEvent);
        on(K::ShowSucceeded, &PlayAds::InterstitialOnAdShowSucceededEvent);
        on(K::ShowFailed, &PlayAds::InterstitialOnAdShowFailedEvent);
        on(K::Closed, &PlayAds::InterstitialOnAdClosedEvent);
    }
    if (auto* black = blackScreen.get()) black->setActive(true);
    startTimer = true;
}

void PlayAds::update() {
    if (!startTimer) return;
    timer += time().deltaTime;
    if (timer > 2 && !showingAds) {
        showingAds = true;
        startTimer = false;
        playingAds();
    }
}

void PlayAds::playingAds() {
    // A failure heard during the wait has already sent us to the menu: no advertisement over it.
    if (leaving_) return;
    auto* ads = engine().system<hex::AdsSystem>();
    if (!ads || !ads->interstitialReady()) {
        readyToMainMenu();
        return;
    }
    ads->showInterstitial();
    adOnScreen_ = true;
    engine().time().timeScale = 0;
    setListenerPaused(true);
}

void PlayAds::readyToMainMenu() {
    if (leaving_) return;
    leaving_ = true;
    engine().time().timeScale = 1;
    engine().scenes().loadScene("Menu");
}

void PlayAds::setListenerPaused(bool paused) {
    if (auto* audio = engine().system<hex::AudioSystem>()) audio->setPaused(paused);
}

void PlayAds::backToGame() {
    engine().time().timeScale = 1;
    setListenerPaused(false);
    readyToMainMenu();
}

void PlayAds::InterstitialOnAdReadyEvent(const hex::AdEvent&) {}
void PlayAds::InterstitialOnAdLoadFailed(const hex::AdEvent&) {
    // Another load failing says nothing about the one on screen: its close ends the road.
    if (!adOnScreen_) backToGame();
}
void PlayAds::InterstitialOnAdOpenedEvent(const hex::AdEvent&) {}
void PlayAds::InterstitialOnAdClickedEvent(const hex::AdEvent&) {}
void PlayAds::InterstitialOnAdShowSucceededEvent(const hex::AdEvent&) {}
void PlayAds::InterstitialOnAdShowFailedEvent(const hex::AdEvent&) {
    adOnScreen_ = false;
    backToGame();
}
void PlayAds::InterstitialOnAdClosedEvent(const hex::AdEvent&) {
    adOnScreen_ = false;
    backToGame();
}

HEX_REGISTER(PlayAds, Behaviour)

}  // namespace game
