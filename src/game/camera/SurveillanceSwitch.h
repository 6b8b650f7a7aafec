#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The owner of the fixed surveillance ("video") camera, which the vehicle
// rig's view cycle passes through after its last view.
class SurveillanceSwitch : public engine::Behaviour {
public:
    virtual bool SurveillanceEnabled() const = 0;
    virtual void OnVideoCamera() = 0;
    virtual void OffVideoCamera() = 0;
};

}  // namespace game
