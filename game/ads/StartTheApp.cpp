/*
 * Initialises the ads system unless it is already up or has refused this key, a refusal kept in a
 * static for all instances, and passes pause changes on.
 */
#include "game/ads/StartTheApp.h"

#include "engine/ads/AdAppKey.h"
#include "engine/ads/AdsSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"

namespace game {

std::string StartTheApp::appKey = hex::buildAdAppKey();
std::optional<std::string> StartTheApp::refusedKey_;

void StartTheApp::start() {
    auto* ads = engine().system<hex::AdsSystem>();
    if (!ads) return;
    ads->requestAdvertiserId();
    // An empty refusedKey_ equals no key, so a first start is not held back by it.
    if (ads->initialised() || refusedKey_ == appKey) return;
    if (!ads->initialise(appKey)) refusedKey_ = appKey;
}

void StartTheApp::onApplicationPause(bool paused) {
    log(std::string(kPauseLogPrefix) + (paused ? "True" : "False"));
    if (auto* ads = engine().system<hex::AdsSystem>()) ads->setApplicationPaused(paused);
}

HEX_REGISTER(StartTheApp, Behaviour)

}  // namespace game
