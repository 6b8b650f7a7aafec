#pragma once

#include "engine/input/InputEvent.h"
#include "engine/math/Vector.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

#include <string>

namespace game {
class BikeController;
class CarControllerInput;
class Intermediary;
class MobileControls;
class MobileUI;
class ThirdPersonController;
}  // namespace game

namespace content_tests {

// The test track on a simulated 1280 x 720 phone (--mobile), riding the
// motorcycle or standing beside it, with the touch controls in the steering
// scheme given (as --control-scheme would). The store is the fixture's own.
// Touches go in as the lines of an input script.
class TouchTrack {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    TouchTrack(int scheme, bool onFoot);
    ~TouchTrack();

    // The screen point (pixels from the lower-left corner) at the centre of
    // the interface element at `path` under the controls' root.
    engine::Vector2 CentreOf(const std::string& path) const;
    bool Shown(const std::string& path) const;

    // Plays input script lines whose times count from now.
    void Play(const std::string& lines);
    // A script line touching finger `id` at `at`.
    static std::string TouchLine(double seconds, int id, engine::Vector2 at, const char* action);
    void Touch(int id, engine::Vector2 at, engine::TouchAction action);
    void Run(double seconds);

    float Steering() const;
    float Yaw() const;
    engine::Vector3 Position() const;

    testing_support::TempFolder folder;
    testing_support::HeadlessWorld world;
    game::Intermediary* mediator = nullptr;
    game::BikeController* motorcycle = nullptr;
    game::CarControllerInput* input = nullptr;
    game::MobileControls* controls = nullptr;
    game::ThirdPersonController* walker = nullptr;
};

}  // namespace content_tests
