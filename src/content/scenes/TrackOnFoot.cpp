/*
 * Puts a character beside the player's vehicle, wires it to its camera and the dashboard, and then
 * either seats it or leaves it on foot. Place makes the character and Bind links the parts through
 * an Intermediary at once; StartRide waits a frame before it acts, because the player is put on
 * the vehicle during the scene's first frame. The startOnFoot option chooses the outcome and also
 * decides whether telemetry may be recorded.
 */
#include "content/scenes/TrackOnFoot.h"

#include "content/templates/CharacterCameraTemplate.h"
#include "content/templates/CharacterTemplate.h"
#include "content/templates/DashboardPanel.h"
#include "game/camera/CameraController.h"
#include "game/character/CharacterKeys.h"
#include "game/character/CharacterTelemetry.h"
#include "game/character/Crouch.h"
#include "game/character/IKPerson.h"
#include "game/character/Intermediary.h"
#include "game/character/Play.h"
#include "game/character/ThirdPersonCamera.h"
#include "game/character/ThirdPersonController.h"
#include "game/character/TriggerVehicle.h"
#include "game/control/PlayerController.h"
#include "game/feedback/CarStateUI.h"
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

// Once the scene has put the player on the vehicle (its first frame), either
// seats the character on it or takes the player off again and keeps the
// vehicle still, the character standing beside it.
class StartRide : public engine::Behaviour {
public:
    // These three are filled in by Place straight after the component is added. Begin reads them
    // only after its frame of waiting.
    engine::Ref<game::VehicleController> Vehicle;
    engine::Ref<game::Intermediary> Mediator;
    bool OnFoot = false;

    void Start() override {
        engine::Behaviour::Start();
        StartSequence(Begin());
    }

private:
    engine::Sequence Begin() {
        // Without this wait the code would act before the player is on the vehicle, and the first
        // frame's setup could undo it.
        co_await engine::NextFrame();
        if (OnFoot) {
            // The player is released first, then the vehicle is blocked, so it stays put with
            // nobody driving. Each half is skipped if its object is missing.
            if (game::PlayerController* player = game::PlayerController::Instance()) {
                player->Uninitialize();
            }
            if (Vehicle) {
                Vehicle->SetBlockControl(true);
            }
            co_return;
        }
        // The seat of whatever the player drives by now (the next-car key may have moved it).
        game::PlayerController* player = game::PlayerController::Instance();
        // Falls back to the vehicle given by Place when there is no player controller or it drives
        // nothing.
        game::VehicleController* driven =
            player != nullptr && player->Vehicle() != nullptr ? player->Vehicle() : Vehicle.get();
        auto* trigger =
            driven != nullptr ? driven->GetComponentInChildren<game::TriggerVehicle>() : nullptr;
        // A vehicle with no TriggerVehicle has no seat to offer, so the character is left
        // standing.
        if (trigger == nullptr || !Mediator) {
            co_return;
        }
        Mediator->SeatOn(*trigger);
    }
};

engine::GameObject* MakeCharacter(const engine::GameObject& vehicle) {
    const engine::Transform& place = vehicle.transform();
    // The offset follows the vehicle's own right side, but y is set to the ground's height of 0,
    // since the vehicles are spawned above it.
    engine::Vector3 position = place.position() + place.right() * TrackOnFoot::kBesideVehicle;
    position.y = 0.0f;
    // Only the heading is copied, so a leaning or pitched vehicle does not tilt the character.
    const engine::Quaternion facing = engine::Euler(0.0f, place.eulerAngles().y, 0.0f);
    return engine::Object::Instantiate(CharacterTemplate(), position, facing);
}

// Creates the camera and the mediator and links them with the character. The camera template must
// supply a ThirdPersonCamera and the character a CharacterKeys, as both are used directly.
game::Intermediary* Bind(engine::GameObject& character) {
    engine::GameObject* cameraObject = engine::Object::Instantiate(CharacterCameraTemplate());
    auto* camera = cameraObject->GetComponent<game::ThirdPersonCamera>();
    auto* mediator = engine::GameObject::Create("Intermediary")->AddComponent<game::Intermediary>();
    mediator->Play = character.GetComponent<game::Play>();
    mediator->ThirdPersonCamera = camera;
    mediator->OrvikVirtualCamera = cameraObject->GetComponent<engine::VirtualCamera>();
    mediator->Crouch = character.GetComponent<game::Crouch>();
    mediator->CameraController = engine::Object::FindObjectOfType<game::CameraController>(true);
    camera->CameraController = mediator->CameraController;
    mediator->CarStateUI = engine::Object::FindObjectOfType<game::CarStateUI>(true);
    if (game::CarStateUI* dashboard = mediator->CarStateUI.get()) {
        // The key hint is looked up from the dashboard's parent, as its path starts there. If the
        // path finds nothing, the mediator's button is null.
        if (engine::Transform* hud = dashboard->transform().parent()) {
            engine::Transform* hint = hud->Find(DashboardPanel::kEnterKeyHintPath);
            mediator->ButtonVehicle = hint != nullptr ? hint->gameObject() : nullptr;
        }
    }
    // Called once the references above are set. IKPerson is copied to the camera only after this
    // call, so the two lines must keep their order.
    mediator->SetComponentes();
    camera->IKPerson = mediator->IKPerson;
    character.GetComponent<game::CharacterKeys>()->Camera = camera;
    return mediator;
}

}  // namespace

// Does nothing for a null vehicle, which MakeCharacter could not take as it needs a reference.
void TrackOnFoot::Place(engine::GameObject* vehicle) {
    if (vehicle != nullptr) {
        Place(vehicle, MakeCharacter(*vehicle));
    }
}

void TrackOnFoot::Place(engine::GameObject* vehicle, engine::GameObject* character) {
    const engine::ApplicationOptions& options = engine::Application::CurrentOptions();
    // Checked before Bind, so a missing vehicle or character leaves no stray camera or mediator in
    // the scene.
    if (vehicle == nullptr || character == nullptr) {
        return;
    }
    game::Intermediary* mediator = Bind(*character);
    auto* start = character->AddComponent<StartRide>();
    start->Vehicle = vehicle->GetComponent<game::VehicleController>();
    start->Mediator = mediator;
    start->OnFoot = options.startOnFoot;
    // Telemetry follows the walking character, so it needs both the on-foot start and a telemetry
    // option that is not empty.
    if (options.startOnFoot && !options.telemetry.empty()) {
        engine::GameObject::Create("CharacterTelemetry")
            ->AddComponent<game::CharacterTelemetry>()
            ->Open(options.telemetry, character->GetComponent<game::ThirdPersonController>());
    }
}

}  // namespace content
