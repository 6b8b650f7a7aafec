/*
 * Keeps one current player object and ties it, with the components in InitializeObjects, to a
 * vehicle. GetOrCreatePlayerController returns the registered instance or builds one from the
 * platform's template. EnterInCar binds through Initialize, and ExitFromCar releases through
 * Uninitialize before announcing the car that was left. The vehicle's player flag follows the
 * binding.
 */
#include "game/control/PlayerController.h"

#include "game/common/B.h"
#include "game/common/GameSettings.h"
#include "game/vehicle/CarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace game {

PlayerController* PlayerController::GetOrCreatePlayerController() {
    if (PlayerController* existing = Instance()) {
        return existing;
    }
    const ResourcesSettings& resources = B::ResourcesSettings();
    const TemplateReference& reference = GameSettings::IsMobilePlatform()
                                             ? resources.PlayerControllerPrefab_ForMobile
                                             : resources.PlayerControllerPrefab;
    const engine::Template* source = reference.get();
    if (!source) {
        engine::Log::Error("No player-controller template named \"{0}\"", reference.name);
        return nullptr;
    }
    engine::GameObject* made = Instantiate(*source);
    // The search includes inactive children, so a template saved switched off still yields its
    // player.
    PlayerController* player =
        made ? made->GetComponentInChildren<PlayerController>(true) : nullptr;
    if (!player) {
        engine::Log::Error("The template \"{0}\" has no player controller", reference.name);
        if (made) {
            DestroyImmediate(made);
        }
        return nullptr;
    }
    // An inactive template has not woken yet; it is the player all the same.
    instance_ = player;
    return player;
}

void PlayerController::Awake() {
    InitializePlayer::Awake();
    instance_ = this;
}

bool PlayerController::Initialize(VehicleController* vehicle) {
    if (!InitializePlayer::Initialize(vehicle)) {
        // A player that could not be bound does not stay around: its whole object is destroyed, so
        // callers must not go on using it after a false result.
        Destroy(gameObject());
        return false;
    }
    for (const engine::Ref<InitializePlayer>& object : InitializeObjects) {
        if (object) {
            object->Initialize(vehicle);
        }
    }
    vehicle->SetIsPlayerVehicle(true);
    return true;
}

void PlayerController::Uninitialize() {
    // The engine and the player flag are dealt with before the base call, which forgets the
    // vehicle; afterwards Car and Vehicle would return null.
    if (CarController* car = Car()) {
        car->StopEngine();
    }
    if (VehicleController* vehicle = Vehicle()) {
        vehicle->SetIsPlayerVehicle(false);
    }
    InitializePlayer::Uninitialize();
    for (const engine::Ref<InitializePlayer>& object : InitializeObjects) {
        if (object) {
            object->Uninitialize();
        }
    }
}

void PlayerController::EnterInCar(CarController* car) {
    // Only a successful entry permits an exit. Binding directly through Initialize leaves this
    // flag unchanged.
    canExitFromCar_ = Initialize(car);
}

void PlayerController::ExitFromCar() {
    if (!canExitFromCar_) {
        return;
    }
    // Leaving twice would raise the exit a second time with no car.
    canExitFromCar_ = false;
    // Fetched before Uninitialize clears it, so that listeners still learn which car was left.
    CarController* car = Car();
    Uninitialize();
    OnExitAction.Invoke(car);
}

void PlayerController::SetWorldPos(const engine::Transform& target) {
    transform().SetPositionAndRotation(target.position(), target.rotation());
}

void PlayerController::OnDestroy() {
    InitializePlayer::OnDestroy();
    if (VehicleController* vehicle = Vehicle()) {
        vehicle->SetIsPlayerVehicle(false);
    }
    // Another player may have registered since, as Awake overwrites the instance; destroying the
    // older one must not clear the newer.
    if (instance_.get() == this) {
        instance_ = nullptr;
    }
}

}  // namespace game
