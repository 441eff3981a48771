/*
 * Maps each report kind to the fixed short name that AdsSystem keeps in its list of delivered
 * reports.
 */
#include "engine/ads/AdEvent.h"

namespace hex {

const char* toString(AdEventKind kind) {
    switch (kind) {
        case AdEventKind::Initialised: return "initialised";
        case AdEventKind::AdvertiserId: return "advertiserId";
        case AdEventKind::AdReady: return "ready";
        case AdEventKind::LoadFailed: return "loadFailed";
        case AdEventKind::Opened: return "opened";
        case AdEventKind::Clicked: return "clicked";
        case AdEventKind::ShowSucceeded: return "showSucceeded";
        case AdEventKind::ShowFailed: return "showFailed";
        case AdEventKind::Closed: return "closed";
    }
    // Reached only by a value outside the enumerators, since every one of them returns above.
    return "?";
}

}  // namespace hex
