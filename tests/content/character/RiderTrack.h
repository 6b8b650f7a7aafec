#pragma once

#include "engine/anim/HumanBone.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"
#include "support/HeadlessWorld.h"

#include <string>

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {
class BikeController;
class CarController;
class InteractionVehicle;
class Intermediary;
class ThirdPersonController;
class TriggerVehicle;
}  // namespace game

namespace content_tests {

// The test track with its character, seated on the motorcycle or (on foot)
// standing beside it, and the keys a player presses.
class RiderTrack {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // On the motorcycle unless `vehicle` names another of the track's vehicles.
    explicit RiderTrack(bool onFoot, const std::string& vehicle = {});
    ~RiderTrack();

    void Hold(engine::KeyCode key, bool held);
    void Press(engine::KeyCode key);
    void Run(double seconds);
    template <typename Predicate>
    bool RunUntil(Predicate done, double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            if (done()) {
                return true;
            }
            world.Step(1, kFrame);
        }
        return done();
    }
    // Walks the character from `position` (facing `yaw`) until the enter button shows.
    bool WalkUpTo(engine::Vector3 position, float yaw, double seconds = 4.0);
    // Presses the enter key and runs until the glide is over; the seconds it took, or −1.
    double EnterOrLeave(double seconds = 8.0);

    bool Riding() const;
    std::string State() const;
    engine::Vector3 Position() const;
    // Distance from a bone to the vehicle's IK target of that index.
    float BoneToTarget(engine::HumanBone bone, size_t target) const;

    testing_support::HeadlessWorld world;
    game::Intermediary* mediator = nullptr;
    game::InteractionVehicle* driver = nullptr;
    game::ThirdPersonController* walker = nullptr;
    engine::Animator* animator = nullptr;
    game::BikeController* motorcycle = nullptr;
    game::CarController* car = nullptr;
};

}  // namespace content_tests
