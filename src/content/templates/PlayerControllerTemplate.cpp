/*
 * Builds the player object in two variants that share one function and differ in a single flag,
 * and the scene's game controller that creates the player from them. CreateGameController
 * registers both variants before it makes the controller, so they can be found by name by the time
 * the controller needs one.
 */
#include "content/templates/PlayerControllerTemplate.h"

#include "game/common/TemplateCatalog.h"
#include "game/control/CarControllerInput.h"
#include "game/control/GameController.h"
#include "game/control/PlayerController.h"
#include "game/vehicle/CarController.h"

#include "engine/core/GameObject.h"

namespace content {

namespace {

engine::GameObject* BuildPlayerController(bool readInputMap) {
    engine::GameObject* root = engine::GameObject::Create("PlayerController");
    auto* player = root->AddComponent<game::PlayerController>();
    engine::GameObject* inputObject = engine::GameObject::Create("CarControllerInput");
    inputObject->transform().SetParent(&root->transform(), false);
    auto* input = inputObject->AddComponent<game::CarControllerInput>();
    // The whole difference between the variants: true for the desktop, false for the phone.
    input->UseBindingsFromInputManager = readInputMap;
    player->InitializeObjects.emplace_back(input);
    return root;
}

}  // namespace

const engine::Template& PlayerControllerTemplate() {
    static const engine::Template source("player-controller",
                                         [] { return BuildPlayerController(true); });
    return source;
}

const engine::Template& MobilePlayerControllerTemplate() {
    static const engine::Template source("player-controller-mobile",
                                         [] { return BuildPlayerController(false); });
    return source;
}

// Runs again with each CreateGameController call. The templates are function statics, so the
// catalog is handed the same two objects every time.
void RegisterPlayerControllerTemplates() {
    game::TemplateCatalog::Register(PlayerControllerTemplate());
    game::TemplateCatalog::Register(MobilePlayerControllerTemplate());
}

engine::GameObject* CreateGameController(engine::GameObject* playerVehicle) {
    RegisterPlayerControllerTemplates();
    engine::GameObject* object = engine::GameObject::Create("GameController");
    auto* controller = object->AddComponent<game::GameController>();
    // A null vehicle skips the assignment and leaves the choice of car to the controller.
    if (playerVehicle) {
        controller->SetPlayerCar1(playerVehicle->GetComponent<game::CarController>());
    }
    return object;
}

}  // namespace content
