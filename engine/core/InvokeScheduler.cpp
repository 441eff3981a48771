/*
 * Resolves an operation name once, when the call is scheduled, then fires due entries from runDue
 * in the order they were added. Cancelling or finishing only marks an entry dead; the erase that
 * ends a pass is what removes it, so an operation may add or cancel entries while the pass is
 * running.
 */
#include "engine/core/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

#include <nlohmann/json.hpp>

namespace hex {

bool InvokeScheduler::add(Behaviour& owner, const std::string& operation, float delay, float period) {
    const OperationInfo* op = owner.type().operation(operation);
    if (!op || op->arg != ArgKind::None) {
        log_.warn("invoke: " + owner.typeName() + " has no operation '" + operation + "'");
        return false;
    }
    // minFrame holds even a zero or negative delay back to a later frame: added in frame 10, the
    // call fires in frame 11 at the earliest.
    entries_.push_back({&owner, owner.lifetime(), op, time_.time + std::max(0.0f, delay),
                        static_cast<double>(period), time_.frameCount + 1, false});
    return true;
}

void InvokeScheduler::cancel(const Behaviour& owner) {
    for (auto& e : entries_)
        if (e.owner == &owner) e.dead = true;
}

void InvokeScheduler::cancel(const Behaviour& owner, const std::string& operation) {
    for (auto& e : entries_)
        if (e.owner == &owner && e.op->name == operation) e.dead = true;
}

bool InvokeScheduler::isInvoking(const Behaviour& owner, const std::string& operation) const {
    for (auto& e : entries_)
        if (!e.dead && e.owner == &owner && e.op->name == operation && e.life->alive) return true;
    return false;
}

void InvokeScheduler::runDue() {
    if (entries_.empty()) return;
    const size_t n = entries_.size();  // added during the pass wait for the next one
    for (size_t i = 0; i < n; ++i) {
        if (entries_[i].dead) continue;
        // Tested before owner is dereferenced, since the raw pointer may outlive the behaviour.
        if (!entries_[i].life->alive) {
            entries_[i].dead = true;
            continue;
        }
        if (time_.frameCount < entries_[i].minFrame || time_.time < entries_[i].due) continue;
        // Copied out because the call below may add entries and reallocate the vector.
        Behaviour* owner = entries_[i].owner;
        const OperationInfo* op = entries_[i].op;
        if (entries_[i].period > 0) {
            // A period shorter than the frame fires once a frame, never in bursts.
            entries_[i].due += entries_[i].period;
            // With period 0.5 and due 2.0, running at 2.1 gives 2.5 and keeps the beat; running at
            // 2.7 finds 2.5 already past and restarts from now, at 3.2.
            if (entries_[i].due <= time_.time) entries_[i].due = time_.time + entries_[i].period;
        } else {
            entries_[i].dead = true;
        }
        if (owner->object().activeInHierarchy()) op->call(*owner, Json());  // may add entries
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
                   entries_.end());
}

}  // namespace hex
