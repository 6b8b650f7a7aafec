/*
 * Keeps the motion and limit settings of a six-axis joint and translates them into the per-axis
 * form that the base joint applies to its constraint. Each setter stores its value and calls
 * SettingsChanged, which on a connected joint makes the base read all six axes again through
 * SettingOf. On an unconnected joint the value waits until Connect reads it.
 */
#include "engine/physics/ConfigurableJoint.h"

namespace engine {

void ConfigurableJoint::SetMotion(ConfigurableJointMotion& axis, ConfigurableJointMotion motion) {
    axis = motion;
    SettingsChanged();
}

void ConfigurableJoint::SetLinearLimit(SoftJointLimit limit) {
    linearLimit_ = limit;
    SettingsChanged();
}

void ConfigurableJoint::SetLinearLimitSpring(SoftJointLimitSpring spring) {
    linearLimitSpring_ = spring;
    SettingsChanged();
}

void ConfigurableJoint::SetLowAngularXLimit(SoftJointLimit limit) {
    lowAngularXLimit_ = limit;
    SettingsChanged();
}

void ConfigurableJoint::SetHighAngularXLimit(SoftJointLimit limit) {
    highAngularXLimit_ = limit;
    SettingsChanged();
}

void ConfigurableJoint::SetAngularYLimit(SoftJointLimit limit) {
    angularYLimit_ = limit;
    SettingsChanged();
}

void ConfigurableJoint::SetAngularZLimit(SoftJointLimit limit) {
    angularZLimit_ = limit;
    SettingsChanged();
}

void ConfigurableJoint::SetAngularXLimitSpring(SoftJointLimitSpring spring) {
    angularXLimitSpring_ = spring;
    SettingsChanged();
}

void ConfigurableJoint::SetAngularYZLimitSpring(SoftJointLimitSpring spring) {
    angularYZLimitSpring_ = spring;
    SettingsChanged();
}

Joint::AxisSetting ConfigurableJoint::SettingOf(int axisIndex) const {
    const bool linear = axisIndex < 3;
    // Axes 3 to 5 are shifted down by three, so axis 4 reads angular_[1], the y rotation.
    const ConfigurableJointMotion motion = linear ? linear_[axisIndex] : angular_[axisIndex - 3];
    AxisSetting setting;
    // The cast goes by value, so both enums must keep the order Locked, Limited, Free.
    setting.motion = static_cast<AxisMotion>(motion);
    SoftJointLimit low;
    SoftJointLimit high;
    SoftJointLimitSpring spring;
    switch (axisIndex) {
        case 3:
            // The low end is passed on with its own sign: a range from -20 to 45 degrees needs a
            // low limit of -20.
            low = lowAngularXLimit_;
            high = highAngularXLimit_;
            spring = angularXLimitSpring_;
            break;
        case 4:
            // One symmetric limit gives both ends: 30 becomes -30 to 30.
            low = SoftJointLimit{-angularYLimit_.limit, angularYLimit_.bounciness};
            high = angularYLimit_;
            spring = angularYZLimitSpring_;
            break;
        case 5:
            low = SoftJointLimit{-angularZLimit_.limit, angularZLimit_.bounciness};
            high = angularZLimit_;
            spring = angularYZLimitSpring_;
            break;
        default:
            low = SoftJointLimit{-linearLimit_.limit, linearLimit_.bounciness};
            high = linearLimit_;
            spring = linearLimitSpring_;
            break;
    }
    setting.low = low.limit;
    setting.high = high.limit;
    setting.bounciness = high.bounciness;
    setting.spring = spring.spring;
    setting.damper = spring.damper;
    return setting;
}

}  // namespace engine
