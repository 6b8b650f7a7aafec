/*
 * Implements the coroutine side of sequences: nesting, ownership of the coroutine frame and the
 * waits. Awaiting a sequence stores the awaiting coroutine as its continuation and jumps into the
 * nested one, whose end jumps back. Waits pass the innermost suspended coroutine to
 * SequenceScheduler::Park.
 */
#include "engine/core/Sequence.h"

#include "engine/core/Log.h"
#include "engine/core/SequenceScheduler.h"

namespace engine {

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle finished) noexcept {
    if (auto continuation = finished.promise().continuation) {
        return continuation;
    }
    // A root sequence has no continuation, so control returns to whoever called resume().
    return std::noop_coroutine();
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) {
        handle_.destroy();
    }
}

std::coroutine_handle<> Sequence::await_suspend(std::coroutine_handle<> awaiting) noexcept {
    handle_.promise().continuation = awaiting;
    return handle_;
}

void Sequence::await_resume() const {
    // An error of the nested sequence surfaces in the awaiting one, at its co_await, where it can
    // be caught.
    if (handle_ && handle_.promise().error) {
        std::rethrow_exception(handle_.promise().error);
    }
}

bool SequenceHandle::IsRunning() const {
    auto state = state_.lock();
    return state && !state->finished;
}

void SequenceHandle::Stop() {
    if (auto state = state_.lock()) {
        SequenceScheduler::Stop(*state);
    }
}

bool Wait::await_ready() const {
    if (kind_ != WaitKind::Until) {
        return false;
    }
    if (!predicate_) {
        Log::Error("Until was given no condition; the sequence goes on at once");
        return true;
    }
    return predicate_();
}

bool Wait::await_suspend(std::coroutine_handle<> suspended) {
    // If Park returns false, the coroutine isn't suspended and runs on.
    return SequenceScheduler::Park(suspended, kind_, seconds_, predicate_);
}

}  // namespace engine
