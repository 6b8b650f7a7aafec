#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

#include <set>
#include <string>
#include <string_view>

namespace engine {
class Animator;
class CharacterController;
class GameObject;
class Transform;
class VirtualCamera;
}  // namespace engine

namespace game {

class BzRagdoll;
class CameraController;
class Crouch;
class IKPerson;
class Play;
class ThirdPersonCamera;
class ThirdPersonController;
class VehicleController;
class VelmoInputs;

// The scene's one mediator between the player's character, the vehicle it is
// bound to and the cameras: the scene start hands it the character's Play
// record and SetComponentes binds the parts. Riding is no state of its own:
// it is the character animator's bool named after the vehicle kind
// (`WhichVehicle`, "Bike" or "Car") being true. A scene part that is not
// there is reported once and skipped.
class Intermediary : public engine::Behaviour {
public:
    engine::Ref<game::ThirdPersonController> ThirdPersonController;
    engine::Ref<game::VehicleController> VehicleController;
    engine::Ref<game::BzRagdoll> BzRagdoll;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<game::Play> Play;
    engine::Ref<engine::CharacterController> CharacterController;
    engine::Ref<game::VelmoInputs> VelmoInputs;
    engine::Ref<engine::GameObject> Filho;
    engine::Ref<engine::VirtualCamera> OrvikVirtualCamera;
    engine::Ref<game::ThirdPersonCamera> ThirdPersonCamera;
    engine::Ref<game::CameraController> CameraController;
    engine::Ref<game::Crouch> Crouch;
    engine::Ref<engine::Transform> FirstPerson;
    engine::Ref<engine::Transform> hipIKTarget;
    engine::Ref<engine::GameObject> Head_end;
    engine::Ref<game::IKPerson> IKPerson;
    std::string WhichVehicle = "Bike";

    // Binds the character of `Play` to the cameras and helpers.
    void SetComponentes();
    // The animator bool of the current vehicle kind.
    bool Riding() const;
    // Fades one animator layer's weight to `targetWeight` over `duration` seconds.
    void ChangeLayerWeightOnce(int layerIndex, float targetWeight, float duration);

private:
    engine::Sequence FadeLayer(int layerIndex, float targetWeight, float duration);
    // Logs the first time a scene part is missing.
    void ReportMissing(std::string_view part);

    std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace game
