#pragma once

#include "engine/core/Sequence.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Behaviour;

// One started sequence: its coroutine, its owner and what it waits for.
struct SequenceState {
    Behaviour* owner = nullptr;
    Sequence root;
    std::coroutine_handle<> resumePoint;
    WaitKind wait = WaitKind::None;
    double wakeTime = 0.0;
    int registeredFrame = 0;
    std::function<bool()> predicate;
    bool finished = false;
    bool resuming = false;
    bool stopRequested = false;
};

// Keeps every running sequence and resumes those whose wait is over, at the
// frame loop's points for fixed steps and for frame waits.
class SequenceScheduler {
public:
    SequenceScheduler() = default;
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;
    ~SequenceScheduler();

    SequenceHandle Start(Behaviour& owner, Sequence sequence);
    void StopAll(const Behaviour& owner);
    void StopEverything();

    // Resumes the sequences waiting for a fixed step.
    void ResumeFixedStepWaits();
    // Resumes the sequences waiting for the next frame, for seconds or for a
    // condition.
    void ResumeFrameWaits();

    int runningCount() const;

    // Called from a wait inside the sequence being resumed; false when there
    // is none, so that the coroutine goes on at once.
    static bool Park(std::coroutine_handle<> suspended, WaitKind kind, double seconds,
                     const std::function<bool()>& predicate);
    static void Stop(SequenceState& state);

private:
    void Resume(SequenceState& state);
    void Finish(SequenceState& state);
    bool IsDue(const SequenceState& state) const;
    void RemoveFinished();

    std::vector<std::shared_ptr<SequenceState>> sequences_;
    static SequenceState* current_;
};

}  // namespace engine
