#pragma once

#include "game/ai/BaseAIControl.h"
#include "game/ai/RoutePoint.h"

#include "engine/core/Ref.h"

namespace game {

class AIPath;

// The middle class of the path drivers: a progress distance along the path
// that never falls behind the car. On a looped path it wraps at the path's
// length and counts the laps instead of growing without bound.
class PositioningAIControl : public BaseAIControl {
public:
    engine::Ref<game::AIPath> AIPath;
    // Metres per second: the progress point's limit.
    float SpeedLimit = 0.0f;

    float ProgressDistance() const { return progressDistance_; }
    const RoutePoint& ProgressPoint() const { return progressPoint_; }
    int CompletedLaps() const { return completedLaps_; }
    // Metres driven along the path since the start, laps included.
    float TotalProgress() const;
    bool Finished() const;

    void Start() override;
    // Takes up the path again from the point nearest the car (after a teleport).
    void RestartProgress();

protected:
    // False when the driver has no usable path (it then disables itself).
    bool Ready() const { return ready_; }
    void UpdateProgress(float deltaTime);
    RoutePoint RoutePointAhead(float distanceAhead) const;

private:
    void FindInitialProgress();
    void AdvanceProgress(float step);

    float progressDistance_ = 0.0f;
    float startDistance_ = 0.0f;
    RoutePoint progressPoint_;
    int completedLaps_ = 0;
    bool ready_ = false;
};

}  // namespace game
