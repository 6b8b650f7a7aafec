#pragma once

#include "engine/anim/HumanBone.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class CarController;
class Intermediary;

// The rider's hands on a motorcycle's levers: every gear change pulls the
// clutch (the left fingers open onto the lever and close again, quicker in
// the higher gears), the wheelie's clutch pull does the same, braking pulls
// the brake lever (the right fingers); the lever objects turn with the
// fingers. The finger bones are bent after the animator has posed them.
class LocalRotationLerp : public engine::Behaviour {
public:
    // One finger: its three bones (proximal, intermediate, distal), each
    // bent up to its most (degrees) times its share, about `bendAxis` from
    // its rest rotation.
    struct Finger {
        std::string name = "New Finger";
        std::array<engine::Ref<engine::Transform>, 3> joint{};
        std::array<float, 3> maxBend{60.0f, 90.0f, 80.0f};
        std::array<float, 3> weight{0.3f, 0.4f, 0.3f};
        std::array<engine::Quaternion, 3> initialRotation{engine::Quaternions::identity,
                                                          engine::Quaternions::identity,
                                                          engine::Quaternions::identity};
        engine::Vector3 bendAxis{1.0f, 0.0f, 0.0f};
    };

    engine::Ref<game::CarController> Vehicle;
    engine::Ref<game::Intermediary> Intermediary;
    // Clutch: the target (1 fingers closed on the grip, 0 lever pulled), its
    // speed factor and how long a pull lasts (s).
    float ValueGear = 1.0f;
    float SpeedGear = 1.0f;
    float resetDelay = 0.2f;
    float LinearRight = 0.5f;
    // Finger bends 0..1 (1 closed on the grip).
    float LeftflexAmount = 1.0f;
    float RightlexAmount = 1.0f;
    int CurrentGear = 0;
    int lastGear = -1;
    bool BoolTimeWheeli = false;
    // The lever objects and their local Euler angles at rest ([0]) and pulled ([1]).
    engine::Ref<engine::Transform> EulerAngleLeft;
    engine::Ref<engine::Transform> EulerAngleRight;
    std::vector<engine::Vector3> EulerLeft;
    std::vector<engine::Vector3> EulerRight;
    bool LeftArm = true;
    bool RightArm = true;
    // The fingers' rest rotations and bends, the same for every rider; SetDedo
    // gives them the bones of the rider's middle and index fingers.
    std::vector<Finger> fingersLeft;
    std::vector<Finger> fingersRight;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // Takes the middle and index finger bones of `animator`'s rider.
    void SetDedo(engine::Animator& animator);
    // Bends `finger` by `amount` (0 straight .. 1 its most).
    static void Bend(const Finger& finger, float amount);

private:
    engine::Animator* RiderAnimator() const;
    void UpdateClutch(float dt);
    void UpdateBrakeFingers(float dt);
    void TurnLever(engine::Transform* lever, const std::vector<engine::Vector3>& angles,
                   float pulled) const;

    bool isLerping_ = false;
    float timer_ = 0.0f;
    engine::Ref<engine::Animator> fingered_;
};

}  // namespace game
