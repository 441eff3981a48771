#pragma once
#include "engine/core/Behaviour.h"

namespace hex {
struct AdEvent;
}

namespace game {

/// The road to the menu taken by switching its inactive holder on: the interstitial at once if one is
/// ready, the menu when it closes or cannot be shown, and the menu at once when none is ready. The
/// game clock keeps running; the sound stays paused until the menu brings it back.
class ShowAds : public hex::Behaviour {
public:
    HEX_FIELD(bool, showingAds) = false;  // the holder has acted

    void awake() override;
    void start() override;

    HEX_OP(void, readyToMainMenu)();
    void InterstitialAdClosedEvent(const hex::AdEvent& e);
    /// A show that fails after a ready report: the road still ends in the menu.
    void InterstitialAdShowFailedEvent(const hex::AdEvent& e);

private:
    bool leaving_ = false;  // "Menu" is asked for; nothing asks again
};

}  // namespace game
