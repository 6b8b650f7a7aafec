#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

#include <string>

namespace engine {
class Animator;
class CharacterController;
}  // namespace engine

namespace game {
class ThirdPersonController;
}

namespace content_tests {

// The test track started on foot (as --start-on-foot does) with the
// character's telemetry written to a temporary file, and the keys a player
// walking the yard presses.
class YardWalker {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    YardWalker();
    ~YardWalker();

    // Stands the character at `position` facing `yaw` degrees, the camera behind it.
    void PlaceAt(engine::Vector3 position, float yaw = 0.0f);
    void Hold(engine::KeyCode key, bool held);
    void Press(engine::KeyCode key);
    void Run(double seconds);
    // Runs until `done` holds or `seconds` pass; whether it held.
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

    std::string State() const;
    engine::Vector3 Position() const;
    std::string Telemetry() const;

    testing_support::HeadlessWorld world;
    testing_support::TempFolder folder;
    game::ThirdPersonController* walker = nullptr;
    engine::Animator* animator = nullptr;
    engine::CharacterController* capsule = nullptr;
};

}  // namespace content_tests
