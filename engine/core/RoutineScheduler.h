#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace hex {

class Behaviour;
class Log;
struct Time;

/// The pending timed sequences of all behaviours. A routine started during a pass never resumes in
/// that same pass; waits in seconds count game time, so they stand still at time scale 0.
class RoutineScheduler {
public:
    RoutineScheduler(const Time& time, Log& log) : time_(time), log_(log) {}
    ~RoutineScheduler();

    /// Runs the routine to its first wait; returns 0 when it finished right away.
    RoutineId start(Behaviour& owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Behaviour& owner);
    /// Resumes every routine that is due this frame.
    void resumeDue();
    size_t pending() const { return entries_.size(); }
    void clear();

private:
    struct Entry {
        RoutineId id;
        Behaviour* owner;
        LifetimeToken life;
        Routine::Handle handle;
        double dueTime;     // game time
        int64_t dueFrame;   // first frame it may resume in
        bool dead;
    };
    /// Resumes once; false when the routine finished (or threw).
    bool step(Entry& e);
    void schedule(Entry& e);

    const Time& time_;
    Log& log_;
    std::vector<Entry> entries_;
    std::vector<Entry> added_;  // started during a resume pass
    RoutineId nextId_ = 1;
    bool resuming_ = false;
    bool anyDead_ = false;
};

}  // namespace hex
