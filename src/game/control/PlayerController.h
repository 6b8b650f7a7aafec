#pragma once

#include "game/control/InitializePlayer.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

// The single player object: bound to the vehicle the player drives, it binds
// its listed components (input, camera rig, dashboard) to the same vehicle,
// marks the vehicle as the player's, and lets everything go on leaving.
class PlayerController : public InitializePlayer {
public:
    std::vector<engine::Ref<InitializePlayer>> InitializeObjects;
    bool NeedAddAudiolistinerToCar = true;
    engine::Event<CarController*> OnExitAction;

    static PlayerController* Instance() { return instance_.get(); }
    // The player object, made from the player-controller template when there is none.
    static PlayerController* GetOrCreatePlayerController();

    bool CanExitFromCar() const { return canExitFromCar_; }

    bool Initialize(VehicleController* vehicle) override;
    void Uninitialize() override;
    void EnterInCar(CarController* car);
    void ExitFromCar();
    void SetWorldPos(const engine::Transform& target);

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<PlayerController> instance_;
    bool canExitFromCar_ = false;
};

}  // namespace game
