/*
 * Builds a headless phone session around the test track and turns test calls into input for it.
 * The constructor sets up the store, the options and the input system before it loads the scene,
 * then finds the objects that the tests read. Play and Touch hand input to the engine's input
 * system, Run steps the world at a fixed frame length, and the remaining methods read the state
 * back. The input system, options and store are shared by the whole process, so the destructor
 * resets them for the next test.
 */
#include "TouchTrack.h"

#include "content/scenes/SceneList.h"
#include "content/templates/MobileControlsTemplate.h"
#include "game/character/Intermediary.h"
#include "game/character/ThirdPersonController.h"
#include "game/control/CarControllerInput.h"
#include "game/control/touch/MobileControls.h"
#include "game/vehicle/BikeController.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/store/Prefs.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace content_tests {

TouchTrack::TouchTrack(int scheme, bool onFoot) {
    // The store opens in this fixture's own folder before anything is loaded, so saved settings do
    // not pass from one test to another.
    engine::Prefs::Open(folder / engine::PrefsStore::kFileName);
    engine::ApplicationOptions options;
    options.mobile = true;
    options.startOnFoot = onFoot;
    options.controlScheme = scheme;
    options.windowWidth = kWidth;
    options.windowHeight = kHeight;
    engine::Application::SetCurrentOptions(options);
    engine::Input::System().SetMobile(true);
    engine::RenderWorld::Get().SetScreenSize(kWidth, kHeight);
    content::RegisterScenes();
    world.runtime().LoadFirstScene(engine::SceneManager::IndexOf("test-track"));
    // A few frames run first, so the objects are looked up in a scene that has already started.
    world.Step(3, kFrame);
    mediator = engine::Object::FindObjectOfType<game::Intermediary>();
    controls = engine::Object::FindObjectOfType<game::MobileControls>();
    input = engine::Object::FindObjectOfType<game::CarControllerInput>(true);
    walker = engine::Object::FindObjectOfType<game::ThirdPersonController>(true);
    for (auto* bike : engine::Object::FindObjectsOfType<game::BikeController>()) {
        // The scene can hold several bikes, so the name decides. Without a match the pointer stays
        // null, and Yaw and Position return zero.
        if (bike->gameObject()->name() == "motorcycle") {
            motorcycle = bike;
        }
    }
}

TouchTrack::~TouchTrack() {
    engine::Input::System().SetMobile(false);
    engine::Application::SetCurrentOptions({});
    // This runs before the members are destroyed, so the store closes while its folder still
    // exists.
    engine::Prefs::Close();
}

engine::Vector2 TouchTrack::CentreOf(const std::string& path) const {
    const std::string full = std::string(content::mobile_controls::kRoot) + "/" + path;
    const engine::GameObject* object = engine::GameObject::Find(full);
    EXPECT_NE(object, nullptr) << full;
    const auto* area =
        object ? dynamic_cast<const engine::RectTransform*>(&object->transform()) : nullptr;
    // A missing element fails the test but does not stop it; the caller gets (-1, -1), a point off
    // the screen.
    return area ? area->LocalPointToScreenPoint(area->rect().center()) : engine::Vector2(-1.0f);
}

bool TouchTrack::Shown(const std::string& path) const {
    const std::string full = std::string(content::mobile_controls::kRoot) + "/" + path;
    const engine::GameObject* object = engine::GameObject::Find(full);
    // A child of a hidden panel counts as hidden, whatever its own flag. A path that names nothing
    // also gives false.
    return object != nullptr && object->activeInHierarchy();
}

std::string TouchTrack::TouchLine(double seconds, int id, engine::Vector2 at, const char* action) {
    // Finger 0 moving to (100, 50) at 0.02 s becomes "0.0200 touch 0 100.0 50.0 move". The newline
    // at the end lets callers join lines with +.
    return fmt::format("{:.4f} touch {} {:.1f} {:.1f} {}\n", seconds, id, at.x, at.y, action);
}

void TouchTrack::Play(const std::string& lines) {
    auto parsed = engine::InputScript::Parse(lines);
    ASSERT_TRUE(parsed.script) << (parsed.errors.empty() ? "" : parsed.errors[0].message);
    const double now = engine::Time::realtimeSinceStartup();
    engine::InputScript script;
    for (engine::TimedInputEvent event : parsed.script->events()) {
        // Script times are relative, so a line at 1.5 played when the clock shows 10 is due at
        // 11.5.
        event.time += now;
        script.Add(event);
    }
    engine::Input::System().PlayScript(std::move(script));
}

void TouchTrack::Touch(int id, engine::Vector2 at, engine::TouchAction action) {
    engine::Input::System().Inject(engine::TouchEvent{id, at, action});
}

void TouchTrack::Run(double seconds) {
    world.StepSeconds(seconds, kFrame);
}

float TouchTrack::Steering() const {
    return input != nullptr ? input->TargetHorizontal : 0.0f;
}

float TouchTrack::Yaw() const {
    return motorcycle != nullptr ? motorcycle->transform().eulerAngles().y : 0.0f;
}

engine::Vector3 TouchTrack::Position() const {
    return motorcycle != nullptr ? motorcycle->transform().position() : engine::Vector3(0.0f);
}

}  // namespace content_tests
