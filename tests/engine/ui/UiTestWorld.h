#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

#include <memory>
#include <string>

namespace engine {
class Canvas;
class EventSystem;
}  // namespace engine

namespace ui_testing {

// A headless world with a screen of a chosen size, one scaled canvas and an
// event system; pointers are injected through the input system.
class UiTestWorld {
public:
    explicit UiTestWorld(int width = 1920, int height = 1080);

    testing_support::HeadlessWorld& world() { return world_; }
    engine::Canvas& canvas() { return *canvas_; }
    engine::EventSystem& events() { return *events_; }
    engine::InputSystem& input();

    // A child of `parent` (the canvas when null) placed by its lower-left
    // corner and size in canvas units, anchored at the canvas's lower left.
    engine::GameObject* CreateElement(const std::string& name, engine::Vector2 position,
                                      engine::Vector2 size, engine::GameObject* parent = nullptr);
    engine::RectTransform& RectOf(engine::GameObject* object);

    // Each call queues the change and runs one frame.
    void MoveMouse(engine::Vector2 position);
    void PressMouse(engine::Vector2 position);
    void ReleaseMouse(engine::Vector2 position);
    void Touch(int id, engine::Vector2 position, engine::TouchAction action);
    // Queues without stepping, for several pointers in one frame.
    void QueueTouch(int id, engine::Vector2 position, engine::TouchAction action);
    void Step(int frames = 1) { world_.Step(frames); }

private:
    testing_support::HeadlessWorld world_;
    engine::Canvas* canvas_ = nullptr;
    engine::EventSystem* events_ = nullptr;
};

}  // namespace ui_testing
