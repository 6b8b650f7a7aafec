/*
 * Plays a rider with a reaction delay through key presses on the simulated track. RideUpTo must
 * succeed before anything else, since the other methods use the bike unchecked. LiftAndCatch then
 * holds X until the delayed gauge reaches the catch zone and swaps it for W, which stays down.
 * HoldStep relies on that W and only adds steering and the running total of yaw.
 */
#include "RiderModel.h"

#include "content/templates/RideHudTemplate.h"
#include "game/vehicle/BikeController.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace content_tests {

using engine::KeyCode;

namespace {

constexpr double kLongestLiftSeconds = 3.0;
// Shown pitch below which the front no longer counts as up.
constexpr float kFrontUpAngle = 10.0f;

}  // namespace

bool RiderModel::RideUpTo(float entrySpeed) {
    if (track_.bike == nullptr) {
        return false;
    }
    track_.Seconds(0.3);
    return track_.RideUpTo(entrySpeed);
}

bool RiderModel::LiftAndCatch() {
    const size_t delaySteps =
        static_cast<size_t>(std::lround(kReactionSeconds / MotorcycleTrack::kStep));
    // Queue of gauge readings, primed with one zero per step of delay. Each step pushes the newest
    // value and takes the oldest, so `seen` is always delaySteps old and reads 0 until that many
    // steps have passed.
    seen_.assign(delaySteps, 0.0f);
    track_.Press(KeyCode::X);
    const int steps = static_cast<int>(std::lround(kLongestLiftSeconds / MotorcycleTrack::kStep));
    for (int step = 0; step < steps; ++step) {
        Step();
        seen_.push_back(track_.bike->Wheelie.Map);
        const float seen = seen_.front();
        seen_.pop_front();
        // The rider aims at the start of the gauge's green zone.
        if (seen >= content::ride_hud::kCatchZone.x) {
            track_.Release(KeyCode::X);
            track_.Press(KeyCode::W);
            lastHeading_ = Heading();
            turned_ = 0.0f;
            return true;
        }
    }
    return false;
}

void RiderModel::HoldStep(int steer) {
    Steer(steer);
    Step();
    const float heading = Heading();
    // Summing the shortest signed difference keeps the total right across the wrap: 359 to 1
    // degree adds 2, not -358.
    turned_ += engine::Mathf::DeltaAngle(lastHeading_, heading);
    lastHeading_ = heading;
}

bool RiderModel::FrontHeld() const {
    const game::WheelieSetup& wheelie = track_.bike->Wheelie;
    return !wheelie.InCrash && wheelie.Stabilization && !wheelie.Raspagem &&
           wheelie.DebugWheeli >= kFrontUpAngle;
}

float RiderModel::Speed() const {
    return track_.bike->CurrentSpeed();
}

void RiderModel::Step() {
    track_.Seconds(MotorcycleTrack::kStep);
}

void RiderModel::Steer(int steer) {
    if (steer == steer_) {
        return;
    }
    if (steer_ != 0) {
        track_.Release(steer_ > 0 ? KeyCode::D : KeyCode::A);
    }
    if (steer != 0) {
        track_.Press(steer > 0 ? KeyCode::D : KeyCode::A);
    }
    steer_ = steer;
}

float RiderModel::Heading() const {
    return track_.bike->transform().eulerAngles().y;
}

}  // namespace content_tests
