/*
 * Plays the test-track scene on foot, with the character's telemetry going to a CSV file in a
 * temporary folder. The constructor sets the options, loads the scene and finds the character;
 * tests then place it, inject keys, step frames of 1/60 s and read back state, position or the CSV
 * text. PlaceAt and Position need `walker` to have been found, while State copes without an
 * animator.
 */
#include "YardWalker.h"

#include "content/scenes/SceneList.h"
#include "game/character/CharacterTelemetry.h"
#include "game/character/ThirdPersonController.h"

#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

#include <fstream>
#include <sstream>

namespace content_tests {

namespace {

constexpr engine::KeyCode kKeys[] = {engine::KeyCode::W,           engine::KeyCode::S,
                                     engine::KeyCode::A,           engine::KeyCode::D,
                                     engine::KeyCode::LeftShift,   engine::KeyCode::Space,
                                     engine::KeyCode::LeftControl, engine::KeyCode::Q,
                                     engine::KeyCode::R,           engine::KeyCode::C};

}  // namespace

YardWalker::YardWalker() {
    engine::ApplicationOptions options;
    options.startOnFoot = true;
    // Set before the scene loads, so the path is known from the first frame.
    options.telemetry = (folder / "character.csv").string();
    engine::Application::SetCurrentOptions(options);
    content::RegisterScenes();
    world.runtime().LoadFirstScene(engine::SceneManager::IndexOf("test-track"));
    world.Step(3, kFrame);
    walker = engine::Object::FindObjectOfType<game::ThirdPersonController>();
    if (walker != nullptr) {
        animator = walker->GetComponent<engine::Animator>();
        capsule = walker->GetComponent<engine::CharacterController>();
    }
}

// Key state and options are shared by the whole process, so both are put back for the next test.
YardWalker::~YardWalker() {
    for (const engine::KeyCode key : kKeys) {
        Hold(key, false);
    }
    engine::Application::SetCurrentOptions({});
}

void YardWalker::PlaceAt(engine::Vector3 position, float yaw) {
    walker->transform().SetPositionAndRotation(position, engine::Euler(0.0f, yaw, 0.0f));
    walker->_orvikTargetYaw = yaw;
    walker->_orvikTargetPitch = 0.0f;
    // Physics learns of the jump before any frame runs, and the half second below lets the
    // character settle where it was put.
    engine::Physics::SyncTransforms();
    Run(0.5);
}

void YardWalker::Hold(engine::KeyCode key, bool held) {
    engine::Input::System().Inject(engine::KeyEvent{key, held});
}

void YardWalker::Press(engine::KeyCode key) {
    Hold(key, true);
    world.Step(1, kFrame);
    Hold(key, false);
    world.Step(1, kFrame);
}

void YardWalker::Run(double seconds) {
    world.StepSeconds(seconds, kFrame);
}

std::string YardWalker::State() const {
    return animator != nullptr ? game::CharacterTelemetry::StateName(*animator) : std::string();
}

engine::Vector3 YardWalker::Position() const {
    return walker->transform().position();
}

// Reads the file afresh on each call, so the text holds what has reached the disk by then; a file
// that cannot be opened gives an empty string.
std::string YardWalker::Telemetry() const {
    std::ifstream file(folder / "character.csv");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace content_tests
