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
class CarControllerInput;
class CarStateUI;
class Crouch;
class IKPerson;
class InteractionVehicle;
class Play;
class PlayerController;
class ThirdPersonCamera;
class TriggerVehicle;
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
    // The catalogue index of the motorcycle the game scene made for the player.
    int BikeInt = 0;
    // The marker that rides with the player's motorcycle.
    engine::Ref<engine::GameObject> Destino;
    engine::Ref<game::InteractionVehicle> InteractionVehicle;
    engine::Ref<game::PlayerController> PlayerControllerForCar;
    // The player's vehicle input; its steering feeds the rider's lean.
    engine::Ref<game::CarControllerInput> CarController;
    // The dashboard: it offers the exit only at a standstill with room on the left.
    engine::Ref<game::CarStateUI> CarStateUI;
    // The enter/exit button (optional on the desktop, where the key is named instead).
    engine::Ref<engine::GameObject> ButtonVehicle;
    // The current exit is a fall, not a button press.
    bool ia = false;
    // Riding feed: smoothed lean input, stand-up factor, lean fed to
    // "LeftRight", look layer weight, forced lean direction and the time the
    // steering stayed inside the dead band.
    float i = 0.0f;
    float LerpUp = 1.0f;
    float State = 0.0f;
    float NewState = 0.0f;
    int StateInt = 0;
    // The lean direction last asked for (read by the vehicle camera rig).
    int NewStateInt = 0;
    float Delay = 0.0f;

    // Rider actions: the helmet (on from the start), glasses and visor worn;
    // the current reaction (0 none).
    bool isActiveCapacete = true;
    bool isActiveOculos = false;
    bool isActiveViseira = true;
    int ActiveReacoes = 0;
    // Rev cut: backfire allowed (setting), a backfire exhaust fitted, the
    // button held, the press count (0..2) and seconds since the last press,
    // and whether the flame shows.
    bool ActiveVerifique = true;
    bool EnableTiro = false;
    bool iA = false;
    int Tiro = 0;
    float TimeTiro = 0.0f;
    bool BoolTiro = false;
    // The infraction flag the police read: the front up, the held-front pose,
    // the rev cut, or riding faster than 2 m/s without a helmet.
    bool PM = false;

    // The enter/exit toggle: gets on the bound vehicle or off it. Refused
    // while a glide runs, with no vehicle bound, or at a vehicle without its
    // rider targets.
    void VehicleInteraction();
    void TryEnterCar();
    void OnExitFromCar();
    // Seats the character on the vehicle of `trigger` at once, as a scene
    // that starts riding does; the player keeps the vehicle it already drives.
    void SeatOn(game::TriggerVehicle& trigger);
    // The rider is thrown off.
    void RagdoolBike();
    // On foot inside the bound vehicle's volume (as after a fall): offers the enter button.
    void OfferVehicleNearby();
    // Offers or withdraws the enter/exit button.
    void ShowButtonVehicle(bool shown);
    bool ButtonVehicleShown() const { return buttonVehicleShown_; }
    // Riding, whether getting off is offered now (always, without a dashboard).
    bool ExitOffered() const;
    // One smoothing step of the lean input towards `inputValue` degrees of roll.
    float MapValue(float inputValue);

    // Riding buttons. A manoeuvre (999 replays the variant of the current
    // one); the forced lean direction (1, -1 or 0 for automatic).
    void SetManobras(int index);
    void SetStateInt(int direction);
    // Rev cut: press and release; a second press within 0.3 s shows the exhaust flame.
    void Corte(bool pressed);
    // Horn arm pose and sound: press and release.
    void EnableBuzina(bool pressed);
    void StopBuzina();
    // Plays reaction `reaction` on foot, or cancels it when it is the one playing.
    void Reacoes(int reaction);
    void Capacete();
    void Oculos();
    void Viseira();
    // Stands on the pegs or sits down again.
    void ActiveUpPerson();
    // The suspension sway of the bound motorcycle in third and first person:
    // loaded (or seeded) for the selected motorcycle, and set and stored.
    void SetMolejo();
    void SetMolejoValue(float value, bool firstPerson);
    // The vehicle's trigger shows its exhaust flame.
    bool FlameShown() const;

    void Update() override;

    // Binds the character of `Play` to the cameras and helpers.
    void SetComponentes();
    // The animator bool of the current vehicle kind.
    bool Riding() const;
    // Fades the riding layer (the seated pose) in.
    void FadeInRidingPose();
    // Fades one animator layer's weight to `targetWeight` over `duration` seconds.
    void ChangeLayerWeightOnce(int layerIndex, float targetWeight, float duration);

private:
    engine::Sequence FadeLayer(int layerIndex, float targetWeight, float duration);
    // Logs the first time a scene part is missing.
    void ReportMissing(std::string_view part);
    void BindDriver(game::Play& record);
    void ReleasePlayerController();
    bool CanToggle();
    // Leaving a motorcycle: its backfire flame goes out.
    void PutOutTheBackfire();
    void ReadEnterKey();
    void FeedRider();
    void FeedLeanDirection(float dt);
    void FeedInfraction(const game::VehicleController& vehicle);
    void CountRevCut(float dt);
    void ShowFlame(bool shown);
    game::TriggerVehicle* CurrentTrigger() const;
    bool RidingBike() const;

    bool buttonVehicleShown_ = false;

    std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace game
