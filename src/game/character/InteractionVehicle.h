#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class BipedIK;
class CharacterController;
class FootIK;
class GameObject;
class PlayerInput;
class Transform;
}  // namespace engine

namespace game {

class Intermediary;
class ThirdPersonController;
class TriggerVehicle;
class VehicleController;
class VelmoInputs;

// The character's enter/exit driver. When the mediator puts the character on
// a vehicle, walking stops, the limbs take the vehicle's IK targets and, each
// physics step while the animator plays the enter state, the character
// glides into the seat; leaving glides it out beside the vehicle and gives
// walking back once the exit state is over. A motorcycle lying on its side
// is first walked to and lifted.
class InteractionVehicle : public engine::Behaviour {
public:
    // What the driver is doing between the toggle and its completion.
    enum class Glide { None, Lifting, Entering, Leaving };

    // Glide rate factors of the car and of every other vehicle.
    static constexpr float kCarTimeEnter = 10.0f;
    static constexpr float kTimeEnter = 5.0f;
    // The first part of the enter state turns the character across the vehicle.
    static constexpr float kTurnAcrossSeconds = 0.2f;
    // Seconds after which a glide whose animator state never came (or a lift
    // whose clip never raised the bike) is finished by the driver itself.
    static constexpr float kGlideTimeout = 4.0f;
    // How far from a lying motorcycle, on the side its seat faces, the
    // character stands to lift it (m).
    static constexpr float kLiftStandOff = 0.8f;

    engine::Ref<game::ThirdPersonController> ThirdPersonController;
    engine::Ref<engine::CharacterController> CharacterController;
    engine::Ref<game::VelmoInputs> VelmoInputs;
    engine::Ref<game::VehicleController> VehicleController;
    engine::Ref<engine::BipedIK> FullBodyBipedIK;
    engine::Ref<game::TriggerVehicle> TriggerVehicle;
    float Rotate = 90.0f;
    float Right = 0.7f;
    float Forward = 0.7f;
    engine::Ref<game::Intermediary> Intermediary;
    engine::Ref<engine::PlayerInput> PlayerInput;
    engine::Ref<engine::Transform> EnterPlayer;
    std::string WhichVehicle = "Bike";
    engine::Ref<engine::GameObject> Player;
    engine::Ref<engine::Animator> Animator;
    std::vector<engine::Ref<engine::Transform>> IKs;
    float TimeEnter = kTimeEnter;
    int IntLeftArm = 0;
    bool BoolMove = false;
    engine::Ref<engine::FootIK> FootIK;
    bool i = false;
    bool ii = false;
    float Times = 0.0f;

    void Awake() override;
    void FixedUpdate() override;

    // Called by the mediator at the start of every entry and every exit.
    void EnterVehicle();
    void ExitVehicle();
    // Puts all four limbs on a target table (grips, elbows, pegs, knees).
    void SetIKTransform(const std::vector<engine::Ref<engine::Transform>>& Iks);
    // Puts the left hand and the left elbow back on their targets.
    void IksTarget();
    // Ends the entry: all limbs on the vehicle, the character on the seat.
    void CompleteEntry();
    // Puts the character on the seat at once.
    void SeatNow();

    Glide CurrentGlide() const { return glide_; }
    bool Gliding() const { return glide_ != Glide::None; }

    // Animation events.
    void Porta(const std::string& argument);
    void LevantarBike(const std::string& argument);
    void OnA(const std::string& argument);

private:
    void RegisterEvents();
    bool InState(const char* prefix) const;
    void StepLeaving(float step);
    void FinishLeaving();
    void StepLifting(float step);
    void EndLift();
    void FadeInSeatedPose();
    void ReportLiftSide(float roll);
    void StepEntering(float step);
    void SetWalking(bool walking);
    void SetDoor(bool open) const;
    void AttachToSeat();
    void GlideTo(engine::Vector3 position, float moveFactor);
    void TurnTo(const engine::Quaternion& rotation, float turnFactor);
    void CheckTimeout(float step);

    Glide glide_ = Glide::None;
    float glideSeconds_ = 0.0f;
    bool timeoutReported_ = false;
    // A lift ended and the seated pose is still to come.
    bool seatedPoseWaits_ = false;
    static constexpr int kNoSideReported = 2;
    int reportedLiftSide_ = kNoSideReported;
};

}  // namespace game
