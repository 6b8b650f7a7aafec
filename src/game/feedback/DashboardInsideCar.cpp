/*
 * Start records each needle's modelled rotation and finds the car above this object. Update then
 * poses the needles from that rotation every frame, and OnDisable puts them back at their zero
 * angles. Because each pose starts from the recorded rotation and not from the last pose, the
 * turns do not add up.
 */
#include "game/feedback/DashboardInsideCar.h"

#include "game/vehicle/CarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

namespace game {

namespace {

// A full scale of zero or below gives 0 instead of a division by zero, and a reading past the
// scale stops at 1.
float Share(float value, float full) {
    return full > 0.0f ? engine::Mathf::Clamp01(value / full) : 0.0f;
}

engine::Quaternion Turn(float degrees) {
    return engine::AngleAxis(degrees, engine::Vectors::forward);
}

}  // namespace

void DashboardInsideCar::Start() {
    engine::Behaviour::Start();
    if (!SpeedArrow) {
        engine::Log::Error("DashboardInsideCar: no speed needle");
        Destroy(gameObject());
        return;
    }
    initialRotation = SpeedArrow->localRotation();
    // The rev needle is optional, unlike the speed needle and the car.
    if (RPMArrow) {
        rpmInitialRotation_ = RPMArrow->localRotation();
    }
    Car = GetComponentInParent<CarController>();
    if (!Car) {
        engine::Log::Error("Car in parent not found");
        Destroy(gameObject());
    }
}

void DashboardInsideCar::Update() {
    engine::Behaviour::Update();
    if (!Car || !SpeedArrow) {
        return;
    }
    const float speed = Share(Car->SpeedInHour(), MaxSpeed);
    // At 140 km/h with the default fields the share is 0.5, so the needle turns 30 + 210 * 0.5 =
    // 135 degrees.
    SpeedArrow->SetLocalRotation(initialRotation *
                                 Turn(MinSpeedAngle + (MaxSpeedAngle - MinSpeedAngle) * speed));
    if (RPMArrow) {
        const float rpm = Share(Car->EngineRPM(), Car->MaxRPM());
        // The needle keeps its modelled lie, as the speed needle does.
        RPMArrow->SetLocalRotation(rpmInitialRotation_ *
                                   Turn(MinRPMAngle + (MaxRPMAngle - MinRPMAngle) * rpm));
    }
}

void DashboardInsideCar::OnDisable() {
    if (SpeedArrow) {
        SpeedArrow->SetLocalRotation(initialRotation * Turn(MinSpeedAngle));
    }
    if (RPMArrow) {
        RPMArrow->SetLocalRotation(rpmInitialRotation_ * Turn(MinRPMAngle));
    }
    engine::Behaviour::OnDisable();
}

}  // namespace game
