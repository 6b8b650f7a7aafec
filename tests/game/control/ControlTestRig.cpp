/*
 * Sets up a vehicle world in which the settings name a player template built here in code. The
 * constructor registers the template and redirects the setting, and the destructor puts the old
 * name back. The helpers create vehicles and inputs and inject key events, which the tests follow
 * with a step.
 */
#include "game/control/ControlTestRig.h"

#include "game/common/B.h"
#include "game/common/TemplateCatalog.h"
#include "game/control/CarControllerInput.h"
#include "game/control/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace control_tests {

namespace {

constexpr const char* kPlayerTemplate = "control-test-player";

engine::GameObject* BuildPlayer() {
    engine::GameObject* root = engine::GameObject::Create("PlayerController");
    auto* player = root->AddComponent<game::PlayerController>();
    engine::GameObject* inputObject = engine::GameObject::Create("CarControllerInput");
    inputObject->transform().SetParent(&root->transform(), false);
    // The input is listed among the objects that the player binds, so that it receives the vehicle
    // together with the player.
    player->InitializeObjects.emplace_back(inputObject->AddComponent<game::CarControllerInput>());
    return root;
}

}  // namespace

ControlTestRig::ControlTestRig() {
    game::TemplateCatalog::Register(engine::Template(kPlayerTemplate, BuildPlayer));
    game::TemplateReference& reference = game::B::ResourcesSettings().PlayerControllerPrefab;
    // The settings are reached by reference and outlive the rig, so the old name has to be saved
    // before the next line replaces it.
    previousTemplateName_ = reference.name;
    reference.name = kPlayerTemplate;
}

ControlTestRig::~ControlTestRig() {
    // The reference gets its old name again, while the template registered by the constructor is
    // not removed here.
    game::B::ResourcesSettings().PlayerControllerPrefab.name = previousTemplateName_;
}

game::CarControllerInput* ControlTestRig::AddBoundInput(game::VehicleController& vehicle) {
    auto* input = engine::GameObject::Create("Input")->AddComponent<game::CarControllerInput>();
    input->Initialize(&vehicle);
    return input;
}

game::CarController* ControlTestRig::AddParkedCar(std::string name, float x) {
    vehicle_tests::CarOptions options;
    // Callers vary x to keep cars apart; the height is the same for each parked car.
    options.position = {x, 0.6f, 0.0f};
    options.withControl = false;
    options.engineOn = false;
    game::CarController* car = AddCar(options);
    car->gameObject()->SetName(std::move(name));
    return car;
}

void ControlTestRig::Press(engine::KeyCode key) {
    // The flag is true for a press and false for a release. A key stays down until Release is
    // called, so a test that needs a second press has to release it in between.
    engine::Input::System().Inject(engine::KeyEvent{key, true});
}

void ControlTestRig::Release(engine::KeyCode key) {
    engine::Input::System().Inject(engine::KeyEvent{key, false});
}

game::CarControllerInput* ControlTestRig::InputOf(game::PlayerController& player) {
    return player.GetComponentInChildren<game::CarControllerInput>(true);
}

}  // namespace control_tests
