/*
 * Runs the started sequences and decides when each goes on. Start runs a sequence at once up to
 * its first wait; the wait calls Park, which files the resume point and wake condition in the
 * state that current_ points to. The fixed-step and frame passes then resume what is due. A
 * sequence that is executing is never destroyed on the spot: Stop only flags it, and Resume
 * finishes it once control is back.
 */
#include "engine/core/SequenceScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>

namespace engine {

SequenceState* SequenceScheduler::current_ = nullptr;

SequenceScheduler::~SequenceScheduler() {
    StopEverything();
}

SequenceHandle SequenceScheduler::Start(Behaviour& owner, Sequence sequence) {
    if (!sequence.valid() || sequence.done()) {
        return {};
    }
    auto state = std::make_shared<SequenceState>();
    state->owner = &owner;
    // Must be read before the move below, which leaves `sequence` without a handle.
    state->resumePoint = sequence.handle();
    state->root = std::move(sequence);
    sequences_.push_back(state);
    Resume(*state);
    return SequenceHandle(state);
}

bool SequenceScheduler::Park(std::coroutine_handle<> suspended, WaitKind kind, double seconds,
                             const std::function<bool()>& predicate) {
    SequenceState* state = current_;
    if (state == nullptr) {
        Log::Error("A wait was awaited outside a started sequence; it does not wait");
        return false;
    }
    // This is the innermost suspended coroutine, so a wait inside a nested sequence resumes there
    // and not in the root.
    state->resumePoint = suspended;
    state->wait = kind;
    state->registeredFrame = Time::frameCount();
    state->predicate = predicate;
    if (kind == WaitKind::Seconds) {
        // Measured on the frame clock even inside a fixed step, as IsDue compares with the same
        // clock: Seconds(0.5) at time 2.0 wakes at 2.5.
        state->wakeTime = Time::state_.time + seconds;
    } else if (kind == WaitKind::SecondsRealtime) {
        state->wakeTime = Time::state_.realtime + seconds;
    }
    return true;
}

void SequenceScheduler::Resume(SequenceState& state) {
    // A sequence may start another while it runs, so the outer one is restored afterwards and its
    // next wait is filed under its own state.
    SequenceState* outer = current_;
    current_ = &state;
    state.resuming = true;
    // Cleared first, so that a coroutine that suspends on something other than a Wait isn't
    // resumed again by an old condition.
    state.wait = WaitKind::None;
    state.resumePoint.resume();
    state.resuming = false;
    current_ = outer;

    if (state.stopRequested || state.root.done()) {
        // The error ends here as a log entry, so one failing sequence doesn't break the pass over
        // the others.
        if (state.root.done() && state.root.handle().promise().error) {
            try {
                std::rethrow_exception(state.root.handle().promise().error);
            } catch (const std::exception& error) {
                Log::Error("A sequence ended with an error: {}", error.what());
            } catch (...) {
                Log::Error("A sequence ended with an unknown error");
            }
        }
        Finish(state);
    }
}

void SequenceScheduler::Finish(SequenceState& state) {
    // Set before the frame is destroyed: a destructor of a coroutine local that calls Stop on this
    // sequence then returns early.
    state.finished = true;
    state.predicate = nullptr;
    state.root = Sequence();
}

void SequenceScheduler::Stop(SequenceState& state) {
    if (state.finished) {
        return;
    }
    // Destroying a coroutine while it executes is undefined, so the stop waits until it next
    // suspends or ends; until then IsRunning stays true.
    if (state.resuming) {
        state.stopRequested = true;
        return;
    }
    state.finished = true;
    state.predicate = nullptr;
    state.root = Sequence();
}

void SequenceScheduler::StopAll(const Behaviour& owner) {
    for (auto& state : sequences_) {
        if (state->owner == &owner) {
            Stop(*state);
        }
    }
}

void SequenceScheduler::StopEverything() {
    for (auto& state : sequences_) {
        Stop(*state);
    }
    RemoveFinished();
}

bool SequenceScheduler::IsDue(const SequenceState& state) const {
    // A wait filed in this frame isn't due before the next one, however short it is.
    if (state.finished || state.resuming || state.registeredFrame >= Time::frameCount()) {
        return false;
    }
    switch (state.wait) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            // With a wake time of 1.0, a clock at 0.9999995 already counts as due.
            return Time::state_.time + Time::kTolerance >= state.wakeTime;
        case WaitKind::SecondsRealtime:
            return Time::state_.realtime + Time::kTolerance >= state.wakeTime;
        case WaitKind::Until:
            return state.predicate && state.predicate();
        case WaitKind::None:
        case WaitKind::FixedStep:
            return false;
    }
    return false;
}

void SequenceScheduler::ResumeFixedStepWaits() {
    // Sequences started during the pass lie beyond this count; Start has already run them to their
    // first wait.
    const size_t count = sequences_.size();
    for (size_t i = 0; i < count; ++i) {
        // The copy keeps the state alive and stays valid if a sequence started in Resume makes the
        // vector reallocate.
        std::shared_ptr<SequenceState> state = sequences_[i];
        if (!state->finished && !state->resuming && state->wait == WaitKind::FixedStep) {
            Resume(*state);
        }
    }
    RemoveFinished();
}

void SequenceScheduler::ResumeFrameWaits() {
    const size_t count = sequences_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<SequenceState> state = sequences_[i];
        if (IsDue(*state)) {
            Resume(*state);
        }
    }
    RemoveFinished();
}

void SequenceScheduler::RemoveFinished() {
    // While a sequence runs, a pass may be walking the list by index, so nothing is erased under
    // it.
    if (current_ != nullptr) {
        return;
    }
    std::erase_if(sequences_,
                  [](const std::shared_ptr<SequenceState>& state) { return state->finished; });
}

int SequenceScheduler::runningCount() const {
    return static_cast<int>(std::count_if(
        sequences_.begin(), sequences_.end(),
        [](const std::shared_ptr<SequenceState>& state) { return !state->finished; }));
}

}  // namespace engine
