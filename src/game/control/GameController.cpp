/*
 * Seats the player in a car when the scene starts, then handles switching cars, reloading the
 * scene and changing the time scale. Start gathers spawn points and vehicles, settles on a car and
 * passes it to UpdateSelectedCar, which binds the player to it. SetNextCar later takes the same
 * path with the next entry of AllCars. The chosen car and the player are kept in playerCar1_ and
 * player1_, which these steps share.
 */
#include "game/control/GameController.h"

#include "game/common/B.h"
#include "game/common/MathExtentions.h"
#include "game/control/PlayerController.h"
#include "game/vehicle/CarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>
#include <algorithm>

namespace game {

void GameController::Start() {
    Singleton<GameController>::Start();
    if (TimeScaleText) {
        TimeScaleText->gameObject()->SetActive(false);
    }
    // The order matters: a car created in ChooseOrCreatePlayerCar is placed at the first start
    // position, and one is created only if the vehicle scan left AllCars empty.
    CollectStartPositions();
    CollectVehicles();
    ChooseOrCreatePlayerCar();
    UpdateSelectedCar(Player1(), PlayerCar1());
}

void GameController::CollectStartPositions() {
    // Positions assigned beforehand win; the tag search only fills an empty list.
    if (!StartPositions.empty()) {
        return;
    }
    for (engine::GameObject* spawn : engine::GameObject::FindGameObjectsWithTag("Respawn")) {
        StartPositions.emplace_back(&spawn->transform());
    }
}

void GameController::CollectVehicles() {
    // AllCars keeps its preset entries and their order, since the front one becomes the default
    // car and SetNextCar steps through the list. Dead references go first, and the scan appends
    // only cars not yet listed. AllVehicles is rebuilt from scratch.
    std::erase_if(AllCars, [](const engine::Ref<CarController>& car) { return !car; });
    AllVehicles.clear();
    for (VehicleController* vehicle : FindObjectsOfType<VehicleController>()) {
        AllVehicles.emplace_back(vehicle);
        auto* car = dynamic_cast<CarController*>(vehicle);
        if (car && std::find(AllCars.begin(), AllCars.end(), car) == AllCars.end()) {
            AllCars.emplace_back(car);
        }
    }
}

void GameController::ChooseOrCreatePlayerCar() {
    if (PlayerCar1()) {
        return;
    }
    if (!AllCars.empty()) {
        playerCar1_ = AllCars.front();
        return;
    }
    if (CarController* car = CreateFirstAvailableCar()) {
        // The scan has already run, so a car made here must be entered in both lists by hand.
        AllVehicles.emplace_back(car);
        AllCars.emplace_back(car);
        playerCar1_ = car;
    }
}

CarController* GameController::CreateFirstAvailableCar() {
    for (const TemplateReference& reference : B::GameSettings().AvailableVehicles) {
        const engine::Template* source = reference.get();
        if (!source) {
            continue;
        }
        engine::GameObject* made = Instantiate(*source);
        auto* car = made ? made->GetComponent<CarController>() : nullptr;
        if (!car) {
            if (made) {
                // A template that yields no car is removed at once, so the rejected object does
                // not linger in the scene while the next one is tried.
                DestroyImmediate(made);
            }
            continue;
        }
        if (!StartPositions.empty() && StartPositions.front()) {
            const engine::Transform& start = *StartPositions.front();
            made->transform().SetPositionAndRotation(start.position(), start.rotation());
        }
        return car;
    }
    engine::Log::Warning("GameController: no available vehicle is a car");
    return nullptr;
}

void GameController::SetNextCar() {
    // Wrapping into an empty list has no answer: without cars there is nothing to select.
    if (AllCars.empty()) {
        engine::Log::Warning("GameController: no car to select");
        return;
    }
    int index = 1;
    if (PlayerCar1()) {
        auto found = std::find(AllCars.begin(), AllCars.end(), PlayerCar1());
        // Steps past the current car, or back to the first if that car is no longer listed. With
        // three cars, index 2 becomes 3, beyond the last valid index 2, and wraps to 0.
        index = found == AllCars.end() ? 0 : static_cast<int>(found - AllCars.begin()) + 1;
    }
    index = MathExtentions::Repeat(index, 0, static_cast<int>(AllCars.size()) - 1);
    playerCar1_ = AllCars[static_cast<size_t>(index)];
    UpdateSelectedCars();
}

void GameController::UpdateSelectedCars() {
    player1_ = UpdateSelectedCar(Player1(), PlayerCar1());
}

InitializePlayer* GameController::UpdateSelectedCar(InitializePlayer* player, CarController* car) {
    if (!player) {
        player = PlayerController::GetOrCreatePlayerController();
        if (!player) {
            return nullptr;
        }
    }
    // Stored here as well as returned, because Start ignores the result.
    player1_ = player;
    // A null car makes Initialize return false, so car is dereferenced only once bound.
    if (player->Initialize(car)) {
        const std::string& vehicleName = car->gameObject()->name();
        player->gameObject()->SetName(fmt::format("PlayerController_{0}", vehicleName));
        engine::Log::Info("Player for {0} is initialized", vehicleName);
    }
    return player;
}

void GameController::RestartScene() {
    if (engine::Scene* active = engine::SceneManager::GetActiveScene()) {
        engine::SceneManager::LoadScene(active->buildIndex());
    }
}

void GameController::ChangeTimeScale(float delta) {
    // Clamped at both ends: from 1.95, a step of 0.1 gives 2.0 instead of 2.05.
    engine::Time::SetTimeScale(
        engine::Mathf::Clamp(engine::Time::timeScale() + delta, kMinTimeScale, kMaxTimeScale));
    ShowTimeScale();
}

void GameController::ShowTimeScale() {
    if (!TimeScaleText) {
        return;
    }
    const float scale = engine::Time::timeScale();
    // Repeated float steps of 0.1 may miss 1 by a rounding error, so an exact comparison could
    // leave the label showing at normal speed.
    const bool shown = !engine::Mathf::Approximately(scale, 1.0f);
    TimeScaleText->gameObject()->SetActive(shown);
    TimeScaleText->text = fmt::format("Time scale: {0:g}", scale);
}

}  // namespace game
