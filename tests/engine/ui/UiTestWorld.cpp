/*
 * Sets up a headless engine world holding one canvas and an event system, and turns pointer
 * actions into injected input. Mouse and touch calls only queue events on the engine-wide input
 * system; a frame must then run before widgets react. Elements are rect-transformed objects hung
 * under the canvas or another element.
 */
#include "UiTestWorld.h"

#include "engine/input/Input.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"

namespace ui_testing {

using namespace engine;

// The screen size is set before the canvas and its scaler exist. The closing frame means a test
// starts with one frame already run.
UiTestWorld::UiTestWorld(int width, int height) {
    RenderWorld::Get().SetScreenSize(width, height);
    GameObject* root = GameObject::Create("Canvas", std::make_unique<RectTransform>());
    canvas_ = root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    events_ = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    world_.Step();
}

InputSystem& UiTestWorld::input() {
    return Input::System();
}

GameObject* UiTestWorld::CreateElement(const std::string& name, Vector2 position, Vector2 size,
                                       GameObject* parent) {
    GameObject* object = GameObject::Create(name, std::make_unique<RectTransform>());
    object->transform().SetParent(parent ? &parent->transform() : &canvas_->transform(), false);
    RectTransform& area = RectOf(object);
    // Both anchors meet in one point, so the size delta is the element's full size rather than an
    // addition to a stretched one.
    area.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    area.SetPivot({0.0f, 0.0f});
    area.SetAnchoredPosition(position);
    area.SetSizeDelta(size);
    return object;
}

RectTransform& UiTestWorld::RectOf(GameObject* object) {
    // Works only for objects created with a RectTransform, as CreateElement does; for a plain
    // Transform the cast yields null.
    return *dynamic_cast<RectTransform*>(&object->transform());
}

void UiTestWorld::MoveMouse(Vector2 position) {
    input().InjectMousePosition(position);
    Step();
}

void UiTestWorld::PressMouse(Vector2 position) {
    input().InjectMousePosition(position);
    input().Inject(KeyEvent{KeyCode::Mouse0, true});
    Step();
}

void UiTestWorld::ReleaseMouse(Vector2 position) {
    input().InjectMousePosition(position);
    input().Inject(KeyEvent{KeyCode::Mouse0, false});
    Step();
}

void UiTestWorld::QueueTouch(int id, Vector2 position, TouchAction action) {
    input().Inject(TouchEvent{id, position, action});
}

void UiTestWorld::Touch(int id, Vector2 position, TouchAction action) {
    QueueTouch(id, position, action);
    Step();
}

}  // namespace ui_testing
