/*
 * Builds a headless canvas with two matching rows of squares, one under a stretched "Hud" rect and
 * one under the "Editor" surface that carries the HUD component, and drives it with injected
 * pointer input. Each input method queues its events and then steps the world once, so a test can
 * check the result as soon as the call returns. The data folder is a process-wide setting that
 * lasts from constructor to destructor, so two rigs must not be alive together.
 */
#include "game/shell/HudRig.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/store/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

#include <fstream>
#include <memory>

namespace shell_tests {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

GameObject* CreateRect(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, std::make_unique<RectTransform>());
    if (parent != nullptr) {
        object->transform().SetParent(&parent->transform(), false);
    }
    return object;
}

// Only for objects made by CreateRect: with another kind of transform the cast gives null and the
// dereference is undefined.
RectTransform& RectOf(GameObject* object) {
    return *dynamic_cast<RectTransform*>(&object->transform());
}

// Square k sits at x = 300 + 400k, so the default three stand at 300, 700 and 1100; sides of 200
// leave gaps of 200 between them. AddButton uses k = 4, x = 1900, clear of those three.
GameObject* Square(const std::string& name, GameObject* parent, int k) {
    GameObject* object = CreateRect(name, parent);
    RectOf(object).SetPlacement({0, 0}, {0, 0}, {0.5f, 0.5f},
                                {300.0f + 400.0f * static_cast<float>(k), 300.0f},
                                {HudRig::kSide, HudRig::kSide});
    object->AddComponent<engine::Image>();
    return object;
}

}  // namespace

HudRig::HudRig(int count) {
    // shell_ is a member, so its folder already exists when this body runs.
    engine::Paths::SetDataFolder(shell_.folder().Path());
    engine::RenderWorld::Get().SetScreenSize(1920, 1080);
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GameObject* canvas = CreateRect("Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    GameObject* live = CreateRect("Hud", canvas);
    RectOf(live).Stretch();
    surface_ = CreateRect("Editor", canvas);
    RectOf(surface_).Stretch();
    surface_->AddComponent<engine::Image>();
    hud_ = surface_->AddComponent<game::HUD>();
    for (int k = 0; k < count; ++k) {
        // The lists grow in pairs, so index k names the same square in both; Editable and Live
        // rely on that.
        hud_->RectTransform.emplace_back(&RectOf(Square("Copy" + std::to_string(k), surface_, k)));
        hud_->HUDRectTransform.emplace_back(&RectOf(Square("Live" + std::to_string(k), live, k)));
    }
    shell_.world().Step();
}

HudRig::~HudRig() {
    engine::Paths::ResetOverrides();
}

Vector2 HudRig::CentreOf(int k) {
    // Corners 0 and 2 lie opposite each other, so their average is the centre at any scale: (200,
    // 200) and (400, 400) give (300, 300).
    const auto corners = Editable(k).GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

GameObject* HudRig::AddButton() {
    GameObject* button = Square("Button", surface_, 4);
    button->AddComponent<engine::Button>();
    return button;
}

// The button stays down until Release, so Press, MoveTo and Release make a drag over several
// frames.
void HudRig::Press(Vector2 at) {
    engine::Input::System().InjectMousePosition(at);
    engine::Input::System().Inject(engine::KeyEvent{engine::KeyCode::Mouse0, true});
    shell_.world().Step();
}

void HudRig::MoveTo(Vector2 at) {
    engine::Input::System().InjectMousePosition(at);
    shell_.world().Step();
}

void HudRig::Release(Vector2 at) {
    engine::Input::System().InjectMousePosition(at);
    engine::Input::System().Inject(engine::KeyEvent{engine::KeyCode::Mouse0, false});
    shell_.world().Step();
}

void HudRig::Scroll(Vector2 at, float amount) {
    engine::Input::System().InjectMousePosition(at);
    engine::Input::System().InjectScroll({0.0f, amount});
    shell_.world().Step();
}

void HudRig::Touch(int id, Vector2 at, engine::TouchAction action) {
    engine::Input::System().Inject(engine::TouchEvent{id, at, action});
    shell_.world().Step();
}

void HudRig::Touches(Vector2 first, Vector2 second, engine::TouchAction action) {
    // Both fingers are queued before the single step and so arrive in the same frame; two calls to
    // Touch would put a frame between them.
    engine::Input::System().Inject(engine::TouchEvent{0, first, action});
    engine::Input::System().Inject(engine::TouchEvent{1, second, action});
    shell_.world().Step();
}

void HudRig::WriteLayoutFile(const std::string& text) {
    // The unnamed stream is destroyed at the end of the statement, so the file is closed before
    // the HUD can read it.
    std::ofstream(game::HUD::SaveFile(), std::ios::binary) << text;
}

}  // namespace shell_tests
