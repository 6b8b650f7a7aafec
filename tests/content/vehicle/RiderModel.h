#pragma once

#include "MotorcycleTrack.h"

#include <deque>

namespace content_tests {

// A newcomer on the test track's motorcycle who goes by the wheelie gauge
// alone and sees it a reaction time late: press the wheelie key, let it go
// once the gauge (as last seen) has reached the catch zone, then hold the
// accelerator to keep the front up.
class RiderModel {
public:
    static constexpr double kReactionSeconds = 0.2;

    // Rides up to `entrySpeed` (m/s); false when the bike cannot get there.
    bool RideUpTo(float entrySpeed);
    // Lifts the front and lets the key go as the gauge is seen reaching the
    // zone; true when the key was let go within a few seconds.
    bool LiftAndCatch();
    // One step of holding the accelerator, with `steer` (-1 left, 0, 1 right)
    // on the steering keys.
    void HoldStep(int steer);

    // The front is up and held: the rider on, the hold engaged, the bike
    // shown nose-up and short of the tail scrape.
    bool FrontHeld() const;
    // Yaw turned since the catch, degrees, positive to the right.
    float TurnedDegrees() const { return turned_; }
    float Speed() const;

private:
    void Step();
    void Steer(int steer);
    float Heading() const;

    MotorcycleTrack track_;
    std::deque<float> seen_;
    int steer_ = 0;
    float turned_ = 0.0f;
    float lastHeading_ = 0.0f;
};

}  // namespace content_tests
