#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

namespace engine {
class Transform;
}

namespace game {

class CarController;

// The needles of a car's gauge cluster: speed and engine revolutions, each
// turned about its forward axis between its angle at zero and at full scale.
class DashboardInsideCar : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> SpeedArrow;
    // Speed at the needle's end stop (km/h: 280 m/s would leave the needle nearly still).
    float MaxSpeed = 280.0f;
    float MinSpeedAngle = 30.0f;
    float MaxSpeedAngle = 240.0f;
    engine::Ref<engine::Transform> RPMArrow;
    float MinRPMAngle = 30.0f;
    float MaxRPMAngle = 240.0f;
    engine::Quaternion initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<game::CarController> Car;

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Quaternion rpmInitialRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game
