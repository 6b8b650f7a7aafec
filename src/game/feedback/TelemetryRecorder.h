#pragma once

#include "game/feedback/TelemetryHistory.h"

#include "engine/core/Behaviour.h"

namespace game {

// Keeps the last seconds of the player's ride, one sample per fixed step, for
// the telemetry graphs. It records while the graphs are hidden, so they show
// the recent past as soon as they open; a paused game adds nothing.
class TelemetryRecorder : public engine::Behaviour {
public:
    const TelemetryHistory& history() const { return history_; }

    void FixedUpdate() override;

private:
    TelemetryHistory history_;
};

}  // namespace game
