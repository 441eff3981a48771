/*
 * Plays the part of an ad network inside the process: a load is a timer, a show opens the overlay,
 * and results go out as events on a queue. The frame call drives it, first running the load clock
 * and then handing input to an open overlay and turning its outcome into events. The expected
 * order is initialise, load, then show once ready, and each finished load serves one show. Events
 * posted before initialise are dropped, as there is no queue yet.
 */
#include "engine/ads/LocalAdBackend.h"

#include "engine/ads/AdEventQueue.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace hex {

LocalAdBackend::LocalAdBackend(Engine& engine, LocalAdMode mode) : engine_(engine), mode_(mode) {
    info_.adUnit = "local-interstitial";
    info_.network = "local";
    info_.placement = "DefaultInterstitial";
}

float LocalAdBackend::loadSeconds(LocalAdMode mode) {
    switch (mode) {
        case LocalAdMode::Fill:
        case LocalAdMode::ShowFail: return 1.0f;
        case LocalAdMode::NoFill: return 1.5f;
        case LocalAdMode::Fail: return 0.5f;
    }
    return 1.0f;
}

void LocalAdBackend::initialise(const std::string&, AdEventQueue& events) {
    // Only the address is kept, so the queue must outlive this object's use of it. It has to be
    // set before the post below, which would otherwise be dropped.
    events_ = &events;
    engine_.log().info(std::string("ads: local back-end up, mode ") + toString(mode_));
    post(AdEventKind::Initialised);
}

void LocalAdBackend::post(AdEventKind kind, AdError error) {
    if (!events_) return;
    AdEvent e;
    e.kind = kind;
    e.error = std::move(error);
    // A failed load has no advertisement to describe, so its info keeps the default values.
    if (kind != AdEventKind::LoadFailed) e.info = info_;
    events_->post(std::move(e));
}

void LocalAdBackend::requestAdvertiserId() {
    if (!events_) return;
    AdEvent e;
    e.kind = AdEventKind::AdvertiserId;
    e.advertiserId = "00000000-0000-0000-0000-000000000000";  // what a device with ad tracking off answers
    events_->post(std::move(e));
}

void LocalAdBackend::loadInterstitial() {
    if (loading_) return;  // the running load answers for both
    // An advertisement already waiting is announced again instead of being loaded anew.
    if (ready_) {
        post(AdEventKind::AdReady);
        return;
    }
    loading_ = true;
    loadClock_ = 0;
}

void LocalAdBackend::showInterstitial() {
    if (!ready_ || overlay_.isOpen()) return;
    // The advertisement is used up even when the show fails, so the next show needs a new load.
    ready_ = false;
    if (mode_ == LocalAdMode::ShowFail) {
        post(AdEventKind::ShowFailed, {kErrorShow, "the interstitial could not be shown"});
        return;
    }
    overlay_.open();
    // Only sound that was running is paused, and the flag remembers that this class did it.
    if (auto* audio = engine_.system<AudioSystem>(); audio && !audio->paused()) {
        audio->setPaused(true);
        pausedAudio_ = true;
    }
    post(AdEventKind::Opened);
    post(AdEventKind::ShowSucceeded);
}

void LocalAdBackend::close() {
    overlay_.close();
    // Sound back as it was before the show; a pause the game set itself stays.
    if (pausedAudio_)
        if (auto* audio = engine_.system<AudioSystem>()) audio->setPaused(false);
    pausedAudio_ = false;
    post(AdEventKind::Closed);
}

void LocalAdBackend::frame(Engine& engine, float unscaledSeconds) {
    // The load clock stands still while the application is paused. With steps of 0.25 s a load of
    // 1 s answers on the fourth frame.
    if (loading_ && !paused_) {
        loadClock_ += unscaledSeconds;
        if (loadClock_ >= loadSeconds(mode_)) {
            // Cleared before the answer goes out, so whoever handles a failure can start another
            // load.
            loading_ = false;
            if (mode_ == LocalAdMode::NoFill) {
                post(AdEventKind::LoadFailed, {kErrorNoFill, "no fill"});
            } else if (mode_ == LocalAdMode::Fail) {
                post(AdEventKind::LoadFailed, {kErrorNetwork, "the ad network could not be reached"});
            } else {
                ready_ = true;
                post(AdEventKind::AdReady);
            }
        }
    }
    if (!overlay_.isOpen()) return;
    const int w = engine.app().screenWidth, h = engine.app().screenHeight;
    // A click is reported but leaves the overlay open; only Closed ends the show.
    switch (overlay_.frame(engine.input(), unscaledSeconds, w, h)) {
        case InterstitialOverlay::Outcome::None: break;
        case InterstitialOverlay::Outcome::Clicked: post(AdEventKind::Clicked); break;
        case InterstitialOverlay::Outcome::Closed: close(); break;
    }
}

void LocalAdBackend::drawOverlay(OverlayDrawList& out, TextRenderer* text, int screenWidth, int screenHeight) {
    overlay_.draw(out, text, screenWidth, screenHeight);
}

}  // namespace hex
