/*
 * Records the wheel model's starting local position, then sets its rotation from
 * CurrentRotateAngle about the right axis alone, without any steer angle.
 */
#include "game/vehicle/BikeWheel.h"

#include "engine/core/Transform.h"
#include "engine/physics/WheelCollider.h"

namespace game {

void BikeWheel::Start() {
    Wheel::Start();
    if (WheelView) {
        startLocalPos_ = WheelView->localPosition();
    }
}

void BikeWheel::UpdateView() {
    ReadPose();
    SpinView();
    if (WheelView) {
        WheelView->SetLocalRotation(engine::AngleAxis(CurrentRotateAngle, engine::Vectors::right));
    }
}

}  // namespace game
