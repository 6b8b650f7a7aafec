#include "content/scenes/TrackOnFoot.h"

#include "content/templates/CharacterCameraTemplate.h"
#include "content/templates/CharacterTemplate.h"
#include "game/camera/CameraController.h"
#include "game/character/CharacterKeys.h"
#include "game/character/CharacterTelemetry.h"
#include "game/character/Crouch.h"
#include "game/character/IKPerson.h"
#include "game/character/Intermediary.h"
#include "game/character/Play.h"
#include "game/character/ThirdPersonCamera.h"
#include "game/character/ThirdPersonController.h"
#include "game/control/CarControllerInput.h"
#include "game/control/PlayerController.h"
#include "game/vehicle/VehicleController.h"

#include "engine/app/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/vcam/VirtualCamera.h"

namespace content {

namespace {

// Once the scene has put the player on the vehicle (its first frame), takes
// the player off again and keeps the vehicle still: walking it is.
class ReleaseVehicle : public engine::Behaviour {
public:
    engine::Ref<game::VehicleController> Vehicle;

    void Start() override {
        engine::Behaviour::Start();
        StartSequence(Release());
    }

private:
    engine::Sequence Release() {
        co_await engine::NextFrame();
        if (game::PlayerController* player = game::PlayerController::Instance()) {
            player->Uninitialize();
            for (auto* input : player->GetComponentsInChildren<game::CarControllerInput>(true)) {
                input->SetEnabled(false);
            }
        }
        if (Vehicle) {
            Vehicle->SetBlockControl(true);
        }
    }
};

engine::GameObject* MakeCharacter(const engine::GameObject& vehicle) {
    const engine::Transform& place = vehicle.transform();
    engine::Vector3 position = place.position() + place.right() * TrackOnFoot::kBesideVehicle;
    position.y = 0.0f;
    const engine::Quaternion facing = engine::Euler(0.0f, place.eulerAngles().y, 0.0f);
    return engine::Object::Instantiate(CharacterTemplate(), position, facing);
}

void Bind(engine::GameObject& character) {
    engine::GameObject* cameraObject = engine::Object::Instantiate(CharacterCameraTemplate());
    auto* camera = cameraObject->GetComponent<game::ThirdPersonCamera>();
    auto* mediator = engine::GameObject::Create("Intermediary")->AddComponent<game::Intermediary>();
    mediator->Play = character.GetComponent<game::Play>();
    mediator->ThirdPersonCamera = camera;
    mediator->OrvikVirtualCamera = cameraObject->GetComponent<engine::VirtualCamera>();
    mediator->Crouch = character.GetComponent<game::Crouch>();
    mediator->CameraController = engine::Object::FindObjectOfType<game::CameraController>(true);
    camera->CameraController = mediator->CameraController;
    mediator->SetComponentes();
    camera->IKPerson = mediator->IKPerson;
    character.GetComponent<game::CharacterKeys>()->Camera = camera;
}

}  // namespace

void TrackOnFoot::Place(engine::GameObject* vehicle) {
    const engine::ApplicationOptions& options = engine::Application::CurrentOptions();
    if (!options.startOnFoot || vehicle == nullptr) {
        return;
    }
    engine::GameObject* character = MakeCharacter(*vehicle);
    Bind(*character);
    auto* release = character->AddComponent<ReleaseVehicle>();
    release->Vehicle = vehicle->GetComponent<game::VehicleController>();
    if (!options.telemetry.empty()) {
        engine::GameObject::Create("CharacterTelemetry")
            ->AddComponent<game::CharacterTelemetry>()
            ->Open(options.telemetry, character->GetComponent<game::ThirdPersonController>());
    }
}

}  // namespace content
