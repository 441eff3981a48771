#pragma once
#include "engine/core/Behaviour.h"

namespace hex {
struct AdEvent;
}

namespace game {

/// The level's road back to the menu: a black screen, just over 2 s of game time, then the
/// interstitial if one is ready (game clock and sound stopped while it shows) and "Menu". Whatever the
/// advertising layer reports, and in whatever order, the road loads "Menu" once; its handlers end with
/// this component, so nothing of the level hears a report after the level is gone.
class PlayAds : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, blackScreen);
    HEX_FIELD(bool, showingAds) = false;  // the decision (show or go) is taken
    HEX_FIELD(bool, startTimer) = false;  // the wait is running
    HEX_FIELD(float, timer) = 0;          // game seconds since the road started

    void start() override;
    void update() override;

    /// Starts the road; a second call while it runs changes nothing.
    HEX_OP(void, toMainMenu)();
    HEX_OP(void, playingAds)();
    HEX_OP(void, readyToMainMenu)();

    void InterstitialOnAdReadyEvent(const hex::AdEvent& e);
    void InterstitialOnAdLoadFailed(const hex::AdEvent& e);
    void InterstitialOnAdOpenedEvent(const hex::AdEvent& e);
    void InterstitialOnAdClickedEvent(const hex::AdEvent& e);
    void InterstitialOnAdShowSucceededEvent(const hex::AdEvent& e);
    void InterstitialOnAdShowFailedEvent(const hex::AdEvent& e);
    void InterstitialOnAdClosedEvent(const hex::AdEvent& e);

private:
    /// Time scale 1, sound back, then the menu.
    void backToGame();
    void setListenerPaused(bool paused);

    bool roadStarted_ = false;
    bool adOnScreen_ = false;  // shown and not yet closed or failed
    bool leaving_ = false;  // "Menu" is asked for; nothing asks again
};

}  // namespace game
