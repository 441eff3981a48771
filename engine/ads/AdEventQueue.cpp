/*
 * Passes reports from posting threads to the taker, with one mutex guarding the vector in every
 * method.
 */
#include "engine/ads/AdEventQueue.h"

namespace hex {

void AdEventQueue::post(AdEvent event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
}

std::vector<AdEvent> AdEventQueue::takeAll() {
    std::lock_guard lock(mutex_);
    std::vector<AdEvent> out;
    // The swap takes constant time, so posting threads wait only briefly.
    out.swap(events_);
    return out;
}

bool AdEventQueue::empty() const {
    std::lock_guard lock(mutex_);
    return events_.empty();
}

}  // namespace hex
