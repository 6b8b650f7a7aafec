#pragma once

#include "engine/input/KeyCode.h"
#include "support/HeadlessWorld.h"

#include <set>

namespace game {
class BikeController;
class CarController;
}  // namespace game

namespace content_tests {

// The test track with the player on its motorcycle, ridden from the keys as a
// person would, in fixed steps of 0.02 s.
class MotorcycleTrack {
public:
    static constexpr double kStep = 0.02;

    // With `manualGearbox` the rider changes every gear, as the stored manual choice does.
    // `vehicle` names the one the player takes, as --vehicle does; `scene`
    // picks the track's variant.
    explicit MotorcycleTrack(bool manualGearbox = false, const char* vehicle = "motorcycle",
                             const char* scene = "test-track");
    ~MotorcycleTrack();
    MotorcycleTrack(const MotorcycleTrack&) = delete;
    MotorcycleTrack& operator=(const MotorcycleTrack&) = delete;

    void Press(engine::KeyCode key);
    void Release(engine::KeyCode key);
    void Tap(engine::KeyCode key);
    void Seconds(double seconds);

    // Full throttle until the bike is at `speed`, then the throttle is let go.
    bool RideUpTo(float speed);
    // With the manual gearbox: from neutral into `gear`, one gear change at a time.
    void ShiftUpTo(int gear);

    // The player's vehicle, and the same as a motorcycle (null when it is none).
    game::CarController* player = nullptr;
    game::BikeController* bike = nullptr;

private:
    testing_support::HeadlessWorld world_;
    std::set<engine::KeyCode> held_;
};

}  // namespace content_tests
