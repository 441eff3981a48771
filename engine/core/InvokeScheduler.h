#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace hex {

class Behaviour;
class Log;
struct Time;
struct OperationInfo;

/// Operations called by name after a delay, once or repeatedly, in game time. One started during a
/// pass never fires in that same pass. Calls on an inactive object are skipped (the schedule goes on).
class InvokeScheduler {
public:
    InvokeScheduler(const Time& time, Log& log) : time_(time), log_(log) {}

    /// period <= 0: once. False (and a log line) when the behaviour has no such operation.
    bool add(Behaviour& owner, const std::string& operation, float delay, float period);
    void cancel(const Behaviour& owner);
    void cancel(const Behaviour& owner, const std::string& operation);
    bool isInvoking(const Behaviour& owner, const std::string& operation) const;
    void runDue();
    size_t pending() const { return entries_.size(); }

private:
    struct Entry {
        Behaviour* owner;
        LifetimeToken life;
        const OperationInfo* op;
        double due;
        double period;
        int64_t minFrame;
        bool dead;
    };
    const Time& time_;
    Log& log_;
    std::vector<Entry> entries_;
    bool running_ = false;
};

}  // namespace hex
