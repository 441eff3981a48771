#pragma once
#include <string>

namespace hex {

/// What the mediation SDK reports about its interstitial, in the order a good show goes:
/// ready -> opened -> show succeeded -> (clicked) -> closed. A load ends in ready or load failed, a show
/// in show succeeded or show failed.
enum class AdEventKind {
    Initialised,     // the SDK took the application key
    AdvertiserId,    // answer to requestAdvertiserId
    AdReady,
    LoadFailed,
    Opened,
    Clicked,
    ShowSucceeded,
    ShowFailed,
    Closed,
};
inline constexpr int kAdEventKinds = 9;
const char* toString(AdEventKind kind);

/// The SDK's ad-info record: which unit and network an interstitial came from.
struct AdInfo {
    std::string adUnit;
    std::string network;
    std::string placement;
};

/// The SDK's error record of a failed load or show.
struct AdError {
    int code = 0;
    std::string message;
};

/// One report of the SDK. Failures carry `error` (show failed also its `info`); the rest carry `info`.
struct AdEvent {
    AdEventKind kind = AdEventKind::AdReady;
    AdInfo info;
    AdError error;
    std::string advertiserId;  // AdvertiserId only
};

}  // namespace hex
