#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/AdBackend.h"
#include "engine/ads/AdEventQueue.h"
#include "engine/ads/AdSubscriptions.h"
#include "engine/core/EngineSystem.h"

namespace hex {

class Engine;
class Component;
class SceneObject;

/// The advertising-mediation SDK as the game reaches it: one shared agent per engine. It checks the
/// application key, answers the calls made before initialisation as the SDK would (a load or show
/// fails), and delivers every report of its back-end on the game thread at one point of the frame:
/// first thing after input, before fixed steps, starts and updates. A report caused by a call made
/// during a frame is heard at the start of the next one.
class AdsSystem : public EngineSystem {
public:
    /// With the local back-end of the run's `--ads` mode.
    explicit AdsSystem(Engine& engine);
    AdsSystem(Engine& engine, std::unique_ptr<AdBackend> backend);
    ~AdsSystem() override;

    const char* name() const override { return "Ads"; }
    /// Before the interface: a full-screen advertisement takes the touches before anything sees them.
    int order() const override { return -50; }
    void beginFrame() override;

    /// False for a key that is not 8 lowercase hex characters: one log line, and the SDK stays off.
    /// A second call after a good one changes nothing.
    bool initialise(const std::string& appKey);
    bool initialised() const { return initialised_; }
    void requestAdvertiserId();
    void loadInterstitial();
    bool interstitialReady() const;
    void showInterstitial();
    bool showing() const;
    void setConsent(bool given);
    /// Unset until the game tells it.
    std::optional<bool> consent() const { return consent_; }
    /// The platform's pause and resume reports, passed on to the SDK.
    void setApplicationPaused(bool paused);
    bool applicationPaused() const { return appPaused_; }

    /// Owned subscriptions end with their owner (and so with its scene); unowned ones last until
    /// unsubscribe.
    AdSubscriptionId subscribe(AdEventKind kind, AdHandler handler);
    AdSubscriptionId subscribe(AdEventKind kind, AdHandler handler, const Component& owner);
    AdSubscriptionId subscribe(AdEventKind kind, AdHandler handler, const SceneObject& owner);
    bool unsubscribe(AdSubscriptionId id);
    int subscribers(AdEventKind kind) const { return subscriptions_.count(kind); }

    AdBackend& backend() { return *backend_; }
    /// Names of the last reports delivered, oldest first (at most 64; the script harness reads them).
    const std::deque<std::string>& delivered() const { return delivered_; }

    // Error codes of the reports this layer makes itself.
    static constexpr int kErrorNotInitialised = 1001;
    static constexpr int kErrorNotReady = 1002;

private:
    /// A report of this layer itself, for calls the SDK cannot take.
    void report(AdEventKind kind, AdError error = {});
    void deliverQueued();

    Engine& engine_;
    std::unique_ptr<AdBackend> backend_;
    AdEventQueue queue_;
    AdSubscriptions subscriptions_;
    std::deque<std::string> delivered_;
    bool initialised_ = false;
    bool appPaused_ = false;
    std::optional<bool> consent_;
};

}  // namespace hex
