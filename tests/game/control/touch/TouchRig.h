#pragma once

#include "game/shell/ShellWorld.h"

#include "engine/input/InputEvent.h"
#include "engine/math/Vector.h"

#include <string>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace touch_tests {

// A 1920 x 1080 phone screen with one interface canvas at scale 1 and an
// event system; fingers are injected through the input system, as the
// phone simulation delivers them. The store is the rig's own.
class TouchRig {
public:
    TouchRig();
    ~TouchRig();

    testing_support::HeadlessWorld& world() { return shell_.world(); }
    engine::LogCapture& log() { return shell_.log(); }
    engine::GameObject* canvas() const { return canvas_; }

    // An element with an image, `centre` and `size` in screen pixels.
    engine::GameObject* Element(const std::string& name, engine::Vector2 centre,
                                engine::Vector2 size, engine::GameObject* parent = nullptr);
    static engine::RectTransform& RectOf(engine::GameObject* object);

    // Injects a finger event, then runs one frame.
    void Touch(int id, engine::Vector2 at, engine::TouchAction action);
    // Moves a held finger in `steps` frames from `from` to `to`.
    void Slide(int id, engine::Vector2 from, engine::Vector2 to, int steps);
    void Tilt(engine::Vector3 acceleration);
    void Step(int frames = 1);
    void Seconds(double seconds);

private:
    shell_tests::ShellWorld shell_;
    engine::GameObject* canvas_ = nullptr;
};

}  // namespace touch_tests
