/*
 * Stands between the game and the back-end. Calls are forwarded once a valid key has been
 * accepted; before that, requests are answered with reports made here, while consent and pause are
 * remembered for later. Both the back-end's reports and these go through one queue, which
 * beginFrame empties into the subscriptions, so callers get every answer the same way.
 */
#include "engine/ads/AdsSystem.h"

#include "engine/ads/AdAppKey.h"
#include "engine/ads/LocalAdBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace hex {

namespace {

std::unique_ptr<AdBackend> localBackendFor(Engine& engine) {
    const std::string& name = engine.config().adsMode;
    const std::optional<LocalAdMode> mode = parseLocalAdMode(name);
    // An unknown mode only costs a warning, and the run continues with Fill.
    if (!mode) engine.log().warn("ads: unknown mode '" + name + "', using fill");
    return std::make_unique<LocalAdBackend>(engine, mode.value_or(LocalAdMode::Fill));
}

}  // namespace

AdsSystem::AdsSystem(Engine& engine) : AdsSystem(engine, localBackendFor(engine)) {}

AdsSystem::AdsSystem(Engine& engine, std::unique_ptr<AdBackend> backend)
    : engine_(engine), backend_(std::move(backend)) {}

AdsSystem::~AdsSystem() = default;

bool AdsSystem::initialise(const std::string& appKey) {
    if (initialised_) return true;
    if (!isValidAdAppKey(appKey)) {
        // Never the key itself: logs leave the device.
        engine_.log().warn("ads: the application key is not 8 lowercase hexadecimal characters; advertising stays off");
        return false;
    }
    // Set before the back-end is called, so a call that comes back into this object meanwhile is
    // already forwarded.
    initialised_ = true;
    backend_->initialise(appKey, queue_);
    // Consent and pause set earlier reached only the fields, so they are replayed now, after the
    // back-end has its key and queue. Unset consent is not sent at all.
    if (consent_) backend_->setConsent(*consent_);
    if (appPaused_) backend_->setApplicationPaused(true);
    return true;
}

void AdsSystem::report(AdEventKind kind, AdError error) {
    AdEvent e;
    e.kind = kind;
    e.error = std::move(error);
    queue_.post(std::move(e));
}

void AdsSystem::requestAdvertiserId() {
    // Without the SDK there is no identifier: the empty answer.
    if (initialised_) backend_->requestAdvertiserId();
    else report(AdEventKind::AdvertiserId);
}

void AdsSystem::loadInterstitial() {
    if (initialised_) backend_->loadInterstitial();
    else report(AdEventKind::LoadFailed, {kErrorNotInitialised, "the SDK is not initialised"});
}

bool AdsSystem::interstitialReady() const { return initialised_ && backend_->interstitialReady(); }

void AdsSystem::showInterstitial() {
    // A show needs all three conditions. Each refusal posts ShowFailed, so a caller waiting for
    // the outcome still hears one on a later delivery.
    if (initialised_ && backend_->interstitialReady() && !backend_->showing()) backend_->showInterstitial();
    else if (!initialised_) report(AdEventKind::ShowFailed, {kErrorNotInitialised, "the SDK is not initialised"});
    else
        report(AdEventKind::ShowFailed,
               {kErrorNotReady, backend_->showing() ? "an interstitial is already showing" : "no interstitial is ready"});
}

bool AdsSystem::showing() const { return initialised_ && backend_->showing(); }

void AdsSystem::setConsent(bool given) {
    // Stored even before initialisation; if called several times by then, only the last value is
    // replayed.
    consent_ = given;
    if (initialised_) backend_->setConsent(given);
}

void AdsSystem::setApplicationPaused(bool paused) {
    appPaused_ = paused;
    if (initialised_) backend_->setApplicationPaused(paused);
}

AdSubscriptionId AdsSystem::subscribe(AdEventKind kind, AdHandler handler) {
    return subscriptions_.add(kind, std::move(handler));
}

AdSubscriptionId AdsSystem::subscribe(AdEventKind kind, AdHandler handler, const Component& owner) {
    // Only the lifetime token is kept, not a reference to the component, so the entry can be
    // checked after its owner is destroyed.
    return subscriptions_.add(kind, std::move(handler), owner.lifetime());
}

AdSubscriptionId AdsSystem::subscribe(AdEventKind kind, AdHandler handler, const SceneObject& owner) {
    return subscriptions_.add(kind, std::move(handler), owner.lifetime());
}

bool AdsSystem::unsubscribe(AdSubscriptionId id) { return subscriptions_.remove(id); }

void AdsSystem::beginFrame() {
    // The back-end goes first, so what it posts during this call is delivered in the same frame.
    // It runs even before initialisation.
    backend_->frame(engine_, engine_.time().unscaledDeltaTime);
    deliverQueued();
}

void AdsSystem::deliverQueued() {
    // Only what was queued before this point: reports caused by the handlers wait for the next frame.
    for (const AdEvent& e : queue_.takeAll()) {
        // Recorded before the handlers run, so a handler that reads delivered() finds its own
        // report last.
        delivered_.push_back(toString(e.kind));
        // The 65th name pushes out the first, which keeps the list at 64.
        if (delivered_.size() > 64) delivered_.pop_front();
        subscriptions_.deliver(e);
    }
}

HEX_REGISTER_SYSTEM(AdsSystem)

}  // namespace hex
