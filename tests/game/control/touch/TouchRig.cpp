/*
 * Builds a phone scene and turns plain calls into injected input events. The constructor sets the
 * screen size and mobile mode before it creates the event system and the canvas, then runs a frame
 * so tests begin after it. Touch injects and runs one frame, and Slide is a chain of such moves.
 * Tilt only injects, so its caller has to step the world.
 */
#include "game/control/touch/TouchRig.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace touch_tests {

using engine::GameObject;
using engine::Vector2;

TouchRig::TouchRig() {
    engine::RenderWorld::Get().SetScreenSize(1920, 1080);
    engine::Input::System().SetMobile(true);
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    canvas_ = GameObject::Create("Canvas", std::make_unique<engine::RectTransform>());
    canvas_->AddComponent<engine::Canvas>();
    canvas_->AddComponent<engine::CanvasScaler>();
    Step();
}

TouchRig::~TouchRig() {
    // The input system is reached through a static call, not owned by the rig, so level tilt and
    // mobile mode off are put back for whatever test follows.
    engine::Input::System().Inject(engine::TiltEvent{{0.0f, 0.0f, -1.0f}});
    engine::Input::System().SetMobile(false);
}

GameObject* TouchRig::Element(const std::string& name, Vector2 centre, Vector2 size,
                              GameObject* parent) {
    GameObject* object = GameObject::Create(name, std::make_unique<engine::RectTransform>());
    object->transform().SetParent(&(parent != nullptr ? parent : canvas_)->transform(), false);
    // On the canvas from the screen's lower-left corner, in a parent from its centre.
    const Vector2 anchor = parent != nullptr ? Vector2(0.5f) : Vector2(0.0f);
    // Both anchors share one point, so centre is an offset from it and size is the plain size:
    // {300, 300} with {200, 200} spans 200 to 400 on both axes.
    RectOf(object).SetPlacement(anchor, anchor, {0.5f, 0.5f}, centre, size);
    object->AddComponent<engine::Image>();
    return object;
}

engine::RectTransform& TouchRig::RectOf(GameObject* object) {
    // The object must have been created with a RectTransform, as Element does; the cast gives null
    // for another transform.
    return *dynamic_cast<engine::RectTransform*>(&object->transform());
}

void TouchRig::Touch(int id, Vector2 at, engine::TouchAction action) {
    engine::Input::System().Inject(engine::TouchEvent{id, at, action});
    Step();
}

void TouchRig::Slide(int id, Vector2 from, Vector2 to, int steps) {
    // Starts at 1 because the finger is already at the start, and ends at t = 1, exactly on the
    // target.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Touch(id, from + (to - from) * t, engine::TouchAction::Move);
    }
}

void TouchRig::Tilt(engine::Vector3 acceleration) {
    engine::Input::System().Inject(engine::TiltEvent{acceleration});
}

void TouchRig::Step(int frames) {
    world().Step(frames);
}

void TouchRig::Seconds(double seconds) {
    world().StepSeconds(seconds);
}

}  // namespace touch_tests
