#pragma once
#include <optional>
#include <string>

#include "engine/ads/AdBackend.h"
#include "engine/ads/AdEvent.h"
#include "engine/ads/InterstitialOverlay.h"
#include "engine/ads/LocalAdMode.h"

namespace hex {

/// The mediation SDK as far as it works with no ad network: loads finish after a short wait of
/// unscaled frame time (so a scripted run at a fixed step is the same every time), and the
/// interstitial is our own full-screen overlay, which pauses the sound while it is up.
class LocalAdBackend : public AdBackend {
public:
    LocalAdBackend(Engine& engine, LocalAdMode mode);

    const char* name() const override { return "local"; }
    LocalAdMode mode() const { return mode_; }

    void initialise(const std::string& appKey, AdEventQueue& events) override;
    void requestAdvertiserId() override;
    void loadInterstitial() override;
    bool interstitialReady() const override { return ready_; }
    void showInterstitial() override;
    bool showing() const override { return overlay_.isOpen(); }
    void setConsent(bool given) override { consent_ = given; }
    void setApplicationPaused(bool paused) override { paused_ = paused; }

    void frame(Engine& engine, float unscaledSeconds) override;
    void drawOverlay(OverlayDrawList& out, TextRenderer* text, int screenWidth, int screenHeight) override;

    bool loading() const { return loading_; }
    std::optional<bool> consent() const { return consent_; }
    bool applicationPaused() const { return paused_; }
    const InterstitialOverlay& overlay() const { return overlay_; }

    /// Seconds a load takes: an answer with an interstitial or without one, or the network's timeout.
    static float loadSeconds(LocalAdMode mode);
    static constexpr int kErrorNoFill = 2001;
    static constexpr int kErrorNetwork = 2002;
    static constexpr int kErrorShow = 2003;

private:
    void post(AdEventKind kind, AdError error = {});
    void close();

    Engine& engine_;
    LocalAdMode mode_;
    AdEventQueue* events_ = nullptr;
    InterstitialOverlay overlay_;
    AdInfo info_;
    bool loading_ = false;
    float loadClock_ = 0;
    bool ready_ = false;
    bool paused_ = false;
    bool pausedAudio_ = false;
    std::optional<bool> consent_;
};

}  // namespace hex
