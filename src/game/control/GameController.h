#pragma once

#include "game/common/Singleton.h"

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class CarController;
class InitializePlayer;
class VehicleController;

// The vehicle scene's controller: collects the scene's vehicles, puts the
// player into a car (creating one when the scene has none) and offers the
// restart, next-car and time-scale commands.
class GameController : public Singleton<GameController> {
public:
    static constexpr float kMinTimeScale = 0.1f;
    static constexpr float kMaxTimeScale = 2.0f;
    static constexpr float kTimeScaleStep = 0.1f;

    engine::Ref<engine::Text> TimeScaleText;
    std::vector<engine::Ref<engine::Transform>> StartPositions;
    std::vector<engine::Ref<CarController>> AllCars;
    std::vector<engine::Ref<VehicleController>> AllVehicles;

    InitializePlayer* Player1() const { return player1_.get(); }
    CarController* PlayerCar1() const { return playerCar1_.get(); }
    // The car the player starts in, when set before the first frame.
    void SetPlayerCar1(CarController* car) { playerCar1_ = car; }
    bool SplitScreen() const { return false; }

    void SetNextCar();
    void UpdateSelectedCars();
    InitializePlayer* UpdateSelectedCar(InitializePlayer* player, CarController* car);
    void RestartScene();
    void ChangeTimeScale(float delta);

    void Start() override;

private:
    void CollectStartPositions();
    void CollectVehicles();
    void ChooseOrCreatePlayerCar();
    CarController* CreateFirstAvailableCar();
    void ShowTimeScale();

    engine::Ref<InitializePlayer> player1_;
    engine::Ref<CarController> playerCar1_;
};

}  // namespace game
