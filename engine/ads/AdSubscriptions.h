#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ads/AdEvent.h"
#include "engine/core/Ref.h"

namespace hex {

using AdHandler = std::function<void(const AdEvent&)>;
using AdSubscriptionId = uint64_t;  // 0 = none

/// Who listens to which report. A subscription may be owned by a scene object or component: it ends
/// when its owner is destroyed, so a handler never outlives the scene that made it. Handlers added
/// while a report is being delivered hear only later reports; one removed during delivery is not
/// called any more, in that pass either.
class AdSubscriptions {
public:
    AdSubscriptionId add(AdEventKind kind, AdHandler handler, LifetimeToken owner = nullptr);
    /// False when it was not subscribed (or was already removed).
    bool remove(AdSubscriptionId id);
    void deliver(const AdEvent& event);
    /// Live subscriptions to `kind` (owners gone do not count).
    int count(AdEventKind kind) const;

private:
    struct Entry {
        AdSubscriptionId id;
        AdEventKind kind;
        std::shared_ptr<const AdHandler> handler;  // shared: a handler may outlive its entry mid-call
        LifetimeToken owner;
        bool removed = false;
    };
    static bool gone(const Entry& e) { return e.removed || (e.owner && !e.owner->alive); }
    void compact();

    std::vector<Entry> entries_;
    AdSubscriptionId nextId_ = 1;
    int delivering_ = 0;
};

}  // namespace hex
