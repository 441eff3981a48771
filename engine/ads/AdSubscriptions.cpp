/*
 * Keeps handlers in the order they were added and calls the ones that match a report. During a
 * delivery entries are only marked as removed; they are erased when the outermost delivery ends,
 * so the indices of a running loop stay valid.
 */
#include "engine/ads/AdSubscriptions.h"

#include <algorithm>

namespace hex {

AdSubscriptionId AdSubscriptions::add(AdEventKind kind, AdHandler handler, LifetimeToken owner) {
    // Ids start at 1, so 0 tells the caller that an empty handler was not stored.
    if (!handler) return 0;
    const AdSubscriptionId id = nextId_++;
    entries_.push_back({id, kind, std::make_shared<const AdHandler>(std::move(handler)), std::move(owner)});
    return id;
}

bool AdSubscriptions::remove(AdSubscriptionId id) {
    for (Entry& e : entries_)
        if (e.id == id && !e.removed) {
            e.removed = true;
            if (!delivering_) compact();
            return true;
        }
    return false;
}

void AdSubscriptions::deliver(const AdEvent& event) {
    ++delivering_;
    // Only the entries that were there when the report came; the vector may grow meanwhile.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        if (entries_[i].kind != event.kind || gone(entries_[i])) continue;
        // The copied pointer keeps the handler alive if its own call adds a subscription and the
        // vector reallocates.
        const std::shared_ptr<const AdHandler> handler = entries_[i].handler;
        (*handler)(event);
    }
    if (--delivering_ == 0) compact();
}

int AdSubscriptions::count(AdEventKind kind) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.kind == kind && !gone(e); }));
}

void AdSubscriptions::compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), gone), entries_.end());
}

}  // namespace hex
