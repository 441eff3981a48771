#pragma once
#include <mutex>
#include <vector>

#include "engine/ads/AdEvent.h"

namespace hex {

/// Where a back-end posts its reports, from any thread (a phone SDK calls back on threads of its own).
/// The game thread takes them all at one fixed point of the frame.
class AdEventQueue {
public:
    void post(AdEvent event);
    /// Everything posted so far, oldest first; the queue is empty afterwards.
    std::vector<AdEvent> takeAll();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<AdEvent> events_;
};

}  // namespace hex
