#pragma once

#include "game/vehicle/CarController.h"
#include "game/vehicle/GroundType.h"
#include "game/vehicle/ICarControl.h"

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "support/HeadlessWorld.h"

#include <memory>

namespace engine {
class Mesh;
}

namespace vehicle_tests {

// A control source the test sets by hand.
class TestControl : public engine::Behaviour, public game::ICarControl {
public:
    float acceleration = 0.0f;
    float brake = 0.0f;
    float horizontal = 0.0f;
    bool handBrake = false;
    bool boost = false;

    float Acceleration() const override { return acceleration; }
    float BrakeReverse() const override { return brake; }
    float Horizontal() const override { return horizontal; }
    bool HandBrake() const override { return handBrake; }
    bool Boost() const override { return boost; }
};

struct CarOptions {
    engine::Vector3 position{0.0f, 0.6f, 0.0f};
    bool withControl = true;
    bool engineOn = true;
    bool withWheels = true;
    float abs = 0.0f;
    float tcs = 0.0f;
    float speedLimit = 0.0f;
    bool useGravity = true;
};

// A small, plain car: a 1200 kg box on four wheels, rear-wheel drive, five
// gears, on a large flat ground in a world with ground detection.
class VehicleTestRig {
public:
    static constexpr float kFixedStep = 0.02f;

    VehicleTestRig();

    testing_support::HeadlessWorld& world() { return world_; }
    // A car on the ground; it wakes at once.
    game::CarController* AddCar(const CarOptions& options = {});
    // The same body and wheels with the vehicle base only, no drivetrain.
    game::VehicleController* AddVehicle(const CarOptions& options = {});
    // A static box of a surface kind, top at y = 0.
    engine::GameObject* AddGroundPatch(engine::Vector3 center, engine::Vector3 size,
                                       game::GroundType type);
    // Fixed steps of 0.02 s (one frame each).
    void Steps(int count);
    void Seconds(float seconds) { Steps(static_cast<int>(seconds / kFixedStep + 0.5f)); }

    static TestControl* ControlOf(game::CarController& car);
    static std::shared_ptr<engine::Mesh> BoxMesh(engine::Vector3 size);

private:
    testing_support::HeadlessWorld world_;
};

}  // namespace vehicle_tests
