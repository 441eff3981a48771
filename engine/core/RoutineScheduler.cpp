/*
 * Runs coroutine sequences for behaviours, one leg at a time between waits. start() runs the first
 * leg at once and, if the routine is not finished, files it with a due frame and due time. Each
 * resumeDue() pass steps the entries that are due and files them again from the current clock.
 * Stopped, finished and ownerless entries are only marked dead at first; the end of the pass
 * destroys their coroutine frames, then moves routines held in added_ over to entries_.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace hex {

RoutineScheduler::~RoutineScheduler() { clear(); }

void RoutineScheduler::clear() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
    for (auto& e : added_)
        if (e.handle) e.handle.destroy();
    entries_.clear();
    added_.clear();
}

bool RoutineScheduler::step(Entry& e) {
    auto& p = e.handle.promise();
    // Reset before resuming, so schedule() reads the wait set by this leg and not one left from
    // the last.
    p.wait = RoutineWait::None;
    e.handle.resume();
    if (p.error) {
        try {
            std::rethrow_exception(p.error);
        } catch (const std::exception& ex) {
            log_.error(std::string("a timed sequence of ") + e.owner->typeName() + " failed: " + ex.what());
        } catch (...) {
            log_.error("a timed sequence of " + e.owner->typeName() + " failed");
        }
        return false;
    }
    return !e.handle.done();
}

void RoutineScheduler::schedule(Entry& e) {
    const auto& p = e.handle.promise();
    e.dueFrame = time_.frameCount + 1;
    // At frame 10 and time 2.0, a wait of 0.5 seconds gives dueFrame 11 and dueTime 2.5. Both must
    // be reached, so a pass at time 2.4 skips it.
    e.dueTime = p.wait == RoutineWait::Seconds ? time_.time + static_cast<double>(p.seconds) : time_.time;
    if (p.wait == RoutineWait::Frame) e.dueTime = -1;  // any time, next frame
}

RoutineId RoutineScheduler::start(Behaviour& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return 0;
    // The entry stays local during the first leg, so a nested start() can grow the lists without
    // moving it. Ids begin at 1, which leaves 0 to mean nothing is pending.
    Entry e{nextId_++, &owner, owner.lifetime(), h, 0, 0, false};
    if (!step(e)) {
        h.destroy();
        return 0;
    }
    schedule(e);
    const RoutineId id = e.id;
    (resuming_ ? added_ : entries_).push_back(e);
    return id;
}

// Only marks the entry, since a routine may stop itself while it runs and a running coroutine must
// not be destroyed.
void RoutineScheduler::stop(RoutineId id) {
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (e.id == id && !e.dead) {
                e.dead = true;
                anyDead_ = true;
            }
}

void RoutineScheduler::stopAll(const Behaviour& owner) {
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (e.owner == &owner && !e.dead) {
                e.dead = true;
                anyDead_ = true;
            }
}

void RoutineScheduler::resumeDue() {
    resuming_ = true;
    const double now = time_.time;
    const int64_t frame = time_.frameCount;
    // Index loop: entries_ does not grow during the pass (new ones go to added_).
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.dead) continue;
        if (!e.life->alive) {
            e.dead = true;
            anyDead_ = true;
            continue;
        }
        if (frame < e.dueFrame || now < e.dueTime) continue;
        if (step(e))
            schedule(e);
        else {
            e.dead = true;
            anyDead_ = true;
        }
    }
    resuming_ = false;
    if (anyDead_) {
        for (auto& e : entries_)
            if (e.dead && e.handle) {
                e.handle.destroy();
                e.handle = {};
            }
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
                       entries_.end());
        anyDead_ = false;
    }
    if (!added_.empty()) {
        for (auto& e : added_) {
            if (e.dead) {
                e.handle.destroy();
                continue;
            }
            entries_.push_back(e);
        }
        added_.clear();
    }
}

}  // namespace hex
