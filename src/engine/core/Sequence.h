#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct SequenceState;

// A timed sequence: a coroutine that a behaviour starts with StartSequence and
// that waits with `co_await NextFrame()`, `Seconds(s)`, `SecondsRealtime(s)`,
// `FixedStep()` or `Until(predicate)`. A sequence may also `co_await` another
// Sequence, which runs to its end before the outer one goes on.
class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a sequence runs it as a nested step of the awaiting one.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept;
    void await_resume() const;

private:
    explicit Sequence(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// What a started sequence hands back: whether it still runs, and a way to stop it.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<SequenceState> state_;
};

enum class WaitKind { None, NextFrame, Seconds, SecondsRealtime, FixedStep, Until };

// The awaitable of every wait: it files the running sequence with the scheduler.
class Wait {
public:
    Wait(WaitKind kind, double seconds, std::function<bool()> predicate = {})
        : kind_(kind), seconds_(seconds), predicate_(std::move(predicate)) {}

    bool await_ready() const;
    bool await_suspend(std::coroutine_handle<> suspended);
    void await_resume() const noexcept {}

private:
    WaitKind kind_;
    double seconds_;
    std::function<bool()> predicate_;
};

// Resumes in the next frame, after Update.
inline Wait NextFrame() {
    return Wait(WaitKind::NextFrame, 0.0);
}
// Resumes once `seconds` of scaled time have passed (never in the same frame).
inline Wait Seconds(float seconds) {
    return Wait(WaitKind::Seconds, seconds);
}
// Resumes once `seconds` of unscaled time have passed, also at time scale 0.
inline Wait SecondsRealtime(float seconds) {
    return Wait(WaitKind::SecondsRealtime, seconds);
}
// Resumes after the next fixed step's physics.
inline Wait FixedStep() {
    return Wait(WaitKind::FixedStep, 0.0);
}
// Goes on at once if the predicate holds, else checks it each frame after Update.
inline Wait Until(std::function<bool()> predicate) {
    return Wait(WaitKind::Until, 0.0, std::move(predicate));
}

}  // namespace engine
