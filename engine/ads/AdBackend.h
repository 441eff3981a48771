#pragma once
#include <string>

namespace hex {

class AdEventQueue;
class Engine;
struct OverlayDrawList;
class TextRenderer;

/// The mediation SDK behind AdsSystem. A phone build puts the real SDK here; everything above it (the
/// key check, the calls before initialisation, the delivery of reports on the game thread) stays.
/// Calls come on the game thread, only after a successful initialise; reports go to the queue, from
/// any thread.
class AdBackend {
public:
    virtual ~AdBackend() = default;
    virtual const char* name() const = 0;

    /// The key is already checked. Reports Initialised when the SDK is up.
    virtual void initialise(const std::string& appKey, AdEventQueue& events) = 0;
    /// Reports AdvertiserId.
    virtual void requestAdvertiserId() = 0;
    /// Every load ends in one AdReady or LoadFailed report (loads asked for while one runs share it).
    virtual void loadInterstitial() = 0;
    virtual bool interstitialReady() const = 0;
    /// Opened, ShowSucceeded ... Closed, or ShowFailed.
    virtual void showInterstitial() = 0;
    virtual bool showing() const = 0;
    virtual void setConsent(bool given) = 0;
    virtual void setApplicationPaused(bool paused) = 0;

    /// Once per frame on the game thread, before the reports are delivered: a back-end that runs inside
    /// the engine reads its input here (and may take it from the game).
    virtual void frame(Engine& engine, float unscaledSeconds) {}
    /// After the interface is drawn: a back-end that draws inside the engine adds its quads on top.
    virtual void drawOverlay(OverlayDrawList& out, TextRenderer* text, int screenWidth, int screenHeight) {}
};

}  // namespace hex
