/*
 * Builds a small two-scene game in which a test can start either road and watch it end in the
 * menu. The constructors differ only in the back-end they hand to the shared set-up, which
 * installs the advertising layer and registers the menu scene. A test then calls buildLevel before
 * it starts a road, and steps frames until the menu's builder adds an entry to arrivals.
 */
#include "AdRoadsWorld.h"

#include "engine/ads/AdEventQueue.h"
#include "engine/ads/LocalAdBackend.h"
#include "engine/ads/LocalAdMode.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/ads/LoadVideos.h"
#include "game/ads/PlayAds.h"
#include "game/ads/PlayVideoAds.h"
#include "game/ads/ShowAds.h"
#include "game/ads/StartTheApp.h"

using namespace hex;

namespace hextest {

// Reports made before initialise has supplied the queue are dropped. Closed and ShowFailed clear
// onScreen before the event is queued, so showing() is already false when a handler hears of it.
void DrivenAdBackend::post(AdEventKind kind) {
    if (!events_) return;
    AdEvent e;
    e.kind = kind;
    if (kind == AdEventKind::Closed || kind == AdEventKind::ShowFailed) onScreen = false;
    events_->post(std::move(e));
}

AdRoadsWorld::AdRoadsWorld(const std::string& mode) {
    setUp(std::make_unique<LocalAdBackend>(w.engine(), parseLocalAdMode(mode).value()));
}

AdRoadsWorld::AdRoadsWorld() { setUp(std::make_unique<DrivenAdBackend>()); }

void AdRoadsWorld::setUp(std::unique_ptr<AdBackend> backend) {
    w.engine().addSystem(std::make_unique<AdsSystem>(w.engine(), std::move(backend)));
    w.engine().scenes().setBuildList({"Menu", "World"});
    // The builder keeps this, so the world must stay at its address as long as the engine can load
    // the menu.
    w.addScene("Menu", [this](Scene& s) {
        Engine& e = w.engine();
        // Noted before the menu's own components exist, so they cannot alter the clock or sound
        // state the road left.
        arrivals.push_back({e.time().time, e.time().timeScale, e.system<AudioSystem>()->paused()});
        SceneObject& menu = s.createObject("MenuAds");
        menu.addComponent<game::StartTheApp>();
        menu.addComponent<game::LoadVideos>();
        menu.addComponent<game::PlayVideoAds>();
    });
}

bool AdRoadsWorld::inMenu() { return w.engine().scenes().current().name() == "Menu"; }

void AdRoadsWorld::buildLevel(float playSeconds) {
    w.add<game::StartTheApp>(w.make("AdsStart"));
    SceneObject& controller = w.make("GameController");
    SceneObject& black = w.make("BlackScreen", Vector3(0), nullptr, &controller);
    black.setActive(false);
    w.add<game::PlayAds>(controller, [&](game::PlayAds& p) { p.blackScreen = &black; });
    // Switched off before its road is on it: it must not wake yet.
    SceneObject& holder = w.scene().createObject("PlayAdsHolder");
    holder.setActive(false);
    holder.addComponent<game::ShowAds>();
    w.advance(playSeconds);
}

// Call it while the level is loaded, as the lookup needs GameController.
game::PlayAds& AdRoadsWorld::playAds() { return *w.find("GameController")->getComponent<game::PlayAds>(); }

void AdRoadsWorld::backKey() {
    w.engine().input().keyDown("Escape");
    // The press and the release each get a frame of their own, so a later call counts as a new
    // press.
    w.frames(1);
    w.engine().input().keyUp("Escape");
    w.frames(1);
}

bool AdRoadsWorld::runToMenu(float seconds) {
    for (int i = 0, n = int(seconds * hex::test::BehaviourWorld::kFps); i < n; ++i) {
        if (inMenu()) return true;
        w.frames(1);
    }
    // The loop looks only before each step, so this catches a menu reached on the very last frame.
    return inMenu();
}

}  // namespace hextest
