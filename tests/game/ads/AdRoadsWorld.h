#pragma once
// A level with the two roads back to the menu and the advertising layer over either the local back-end
// in one of its modes or a back-end the test drives report by report; the menu it loads counts its
// arrivals and notes the clock and the sound as the road left them.
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdBackend.h"
#include "engine/ads/AdEvent.h"
#include "engine/ads/AdsSystem.h"
#include "tests/support/BehaviourWorld.h"

namespace game {
class PlayAds;
}

namespace hextest {

/// A mediation SDK whose reports the test posts itself, in any order and as often as it likes.
class DrivenAdBackend : public hex::AdBackend {
public:
    const char* name() const override { return "driven"; }
    void initialise(const std::string&, hex::AdEventQueue& events) override { events_ = &events; }
    void requestAdvertiserId() override {}
    void loadInterstitial() override { ++loads; }
    bool interstitialReady() const override { return ready; }
    void showInterstitial() override {
        ready = false;
        onScreen = true;
        ++shows;
    }
    bool showing() const override { return onScreen; }
    void setConsent(bool) override {}
    void setApplicationPaused(bool) override {}

    void post(hex::AdEventKind kind);

    bool ready = false;
    bool onScreen = false;
    int loads = 0, shows = 0;

private:
    hex::AdEventQueue* events_ = nullptr;
};

struct MenuArrival {
    double gameTime;  // the clock when the menu was built
    float timeScale;
    bool soundPaused;
};

class AdRoadsWorld {
public:
    static constexpr const char* kKey = "5e3a91c7";

    /// With the local back-end in `mode` ("fill", "nofill", "fail", "showfail").
    explicit AdRoadsWorld(const std::string& mode);
    /// With a driven back-end (driven()).
    AdRoadsWorld();

    hex::test::BehaviourWorld w;
    std::vector<MenuArrival> arrivals;

    hex::AdsSystem& ads() { return *w.engine().system<hex::AdsSystem>(); }
    DrivenAdBackend& driven() { return dynamic_cast<DrivenAdBackend&>(ads().backend()); }
    bool inMenu();

    /// The level's objects: the game controller with its black screen, the inactive holder and the
    /// SDK's start-up; then `playSeconds` of play so the level's own load has had its answer.
    void buildLevel(float playSeconds = 3);
    game::PlayAds& playAds();
    hex::SceneObject& blackScreen() { return *w.find("BlackScreen"); }
    hex::SceneObject& holder() { return *w.find("PlayAdsHolder"); }
    /// The back key, held for one frame (closes the local interstitial once its X is up).
    void backKey();
    /// Frames until the menu is there, at most `seconds`.
    bool runToMenu(float seconds);

private:
    void setUp(std::unique_ptr<hex::AdBackend> backend);
};

}  // namespace hextest
