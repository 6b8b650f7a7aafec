/*
 * Serves the clocks that Runtime advances and checks the settings others may change. Clocks are
 * kept as doubles and narrowed to float on reading. During a fixed step the delta and time readers
 * switch to the fixed clock, so the same code works in both kinds of update.
 */
#include "engine/core/Time.h"

#include "engine/core/Log.h"

namespace engine {

Time::State Time::state_;

float Time::deltaTime() {
    return static_cast<float>(state_.inFixedStep ? state_.fixedDeltaTime : state_.deltaTime);
}

float Time::unscaledDeltaTime() {
    return static_cast<float>(state_.inFixedStep ? state_.fixedDeltaTime
                                                 : state_.unscaledDeltaTime);
}

float Time::time() {
    return static_cast<float>(state_.inFixedStep ? state_.fixedTime : state_.time);
}

void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negated comparison so that NaN is refused too; a rejected value leaves the old
    // setting in place.
    if (!(seconds > 0.0f)) {
        Log::Error("Time.fixedDeltaTime must be positive, got {}", seconds);
        return;
    }
    state_.fixedDeltaTime = seconds;
}

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f)) {
        Log::Error("Time.timeScale must be zero or positive, got {}", scale);
        return;
    }
    state_.timeScale = scale;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) {
        Log::Error("Time.maximumDeltaTime must be positive, got {}", seconds);
        return;
    }
    state_.maximumDeltaTime = seconds;
}

}  // namespace engine
