#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class CameraController;
class IKPerson;
class InteractionVehicle;
class VehicleController;
struct WheelieSetup;

// Poses the rider's body on the motorcycle from the wheelie state: each
// physics step the character (seated under the motorcycle's pitched model)
// moves and turns towards the pose of the current rider pose index, taken
// from the motorcycle's pose tables (`PositionArray`, `RotationArray`,
// `CamPosition`, `LeftRight`, the sway `UpPerson`); the head point shifts
// with the pose; a suspension bob and a crash nudge are added. Each frame it
// feeds the animator's "Speed" with the smoothed pose progress and eases the
// sway offsets.
class RiderPose : public engine::Behaviour {
public:
    // Every layer but 2, 6, 9 and 10.
    static constexpr int32_t kGroundMask = -1605;

    // The rider: its limb flags and its enter/exit state (seat, targets, vehicle).
    engine::Ref<game::IKPerson> IKPerson;
    engine::Ref<game::InteractionVehicle> InteractionVehicle;
    // The vehicle camera rig: whether the view is first person, and the head point.
    engine::Ref<game::CameraController> CameraController;
    engine::Ref<engine::Transform> CarRoot;
    // Smoothed pose progress (the wheelie's Mapp), 0..1.
    float Speed = 0.0f;
    // Body nudge per unit of crash impact: metres per step and degrees per second.
    engine::Vector3 PositionDesejada{0.0f, -0.004f, 0.006f};
    engine::Vector3 rotacaoDesejada{40.0f, 0.0f, 0.0f};
    // Suspension bob angle (degrees).
    float Curve = 0.0f;
    // Target local position (m) and rotation (degrees) of the body, and its follow rate (1/s).
    engine::Vector3 MovePosition{0.0f};
    engine::Vector3 MoveRotate{0.0f};
    float TimeLerp = 7.0f;
    // The head point's rest place, taken when a pose first shifts it; the
    // poses' head-point shifts are relative to it.
    engine::Vector3 StartPosition{0.0f};
    // Sway offsets: [0] position (m), [1] rotation (degrees).
    std::vector<engine::Vector3> Gingado{engine::Vector3(0.0f), engine::Vector3(0.0f)};

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    // The pose of rider pose `index`.
    void SetIndex(int index);

    // 0.4 standing, rising to 0.6 at 25 m/s.
    static float PoseFactor(float speed);
    // Sway `a` to target `b`: the target at 0.1, back at the sway by 0.35 (in
    // first person a straight 40 % blend).
    static engine::Vector3 MoveBetweenVectors(engine::Vector3 a, engine::Vector3 b, float value,
                                              bool firstPerson);

private:
    // The rider sits on a motorcycle and the pose may run.
    game::VehicleController* PosedVehicle() const;
    engine::Transform* Body() const;
    bool FirstPerson() const;
    // The pose index, or 0 when the tables have no entry for it (logged once).
    int ValidIndex(const WheelieSetup& wheelie);
    void EndManoeuvre(game::VehicleController& vehicle, int index);
    void MoveHeadPoint(const WheelieSetup& wheelie, int index);
    void RidingPose(const game::VehicleController& vehicle, int index);
    void ButtonOrStickPose(const game::VehicleController& vehicle, float k);
    void LeanPose(const game::VehicleController& vehicle, int index);
    void ApplyPose(const game::VehicleController& vehicle, engine::Transform& body, int index);
    void EaseSway(const game::VehicleController& vehicle);

    bool reportedIndex_ = false;
    bool headShifted_ = false;
};

}  // namespace game
