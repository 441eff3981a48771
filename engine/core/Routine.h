/*
 * A move-only owner of a coroutine frame, with the awaitables its body can use. Awaiting one
 * records the kind of wait in the promise and suspends; nothing here measures time or resumes, so
 * that is left to whoever drives the handle.
 */
#pragma once
// Timed sequences as C++20 coroutines:
//
//   Routine Door::slam() {
//       co_await wait(0.5f);   // seconds of game time
//       co_await nextFrame();  // one frame
//   }
//   startRoutine(slam());
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace hex {

using RoutineId = uint64_t;

enum class RoutineWait : uint8_t { None, Seconds, Frame };

class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        float seconds = 0;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        // Calling a routine runs none of its body; that starts at the first resume.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Staying suspended at the end keeps the frame, and any stored error, readable until
        // destroy is called.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // The exception is kept for the driver to inspect; it does not come out of resume.
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }

    // Ownership passes to the caller, who must destroy the frame; this Routine is left empty.
    Handle release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

private:
    Handle h_;
};

struct WaitSeconds {
    float seconds;
    // Even a wait of zero seconds suspends.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = RoutineWait::Seconds;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = RoutineWait::Frame; }
    void await_resume() const noexcept {}
};

}  // namespace hex
