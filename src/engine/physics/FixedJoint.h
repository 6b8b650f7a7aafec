#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// Holds two bodies (or a body and the world) in their relative pose.
class FixedJoint : public Joint {
protected:
    AxisSetting SettingOf(int) const override { return AxisSetting{}; }
};

}  // namespace engine
