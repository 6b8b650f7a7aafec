#pragma once

#include "engine/physics/Joint.h"

namespace engine {

enum class ConfigurableJointMotion { Locked, Limited, Free };

// A limit distance (metres) or angle (degrees) with how much of the approach
// speed bounces back off it.
struct SoftJointLimit {
    float limit = 0.0f;
    float bounciness = 0.0f;
};

// Makes a limit soft: past it the joint pulls back with this spring (N/m or
// N·m/rad) and damper (N·s/m or N·m·s/rad). Zero spring means a hard limit.
struct SoftJointLimitSpring {
    float spring = 0.0f;
    float damper = 0.0f;
};

// A joint with each linear axis and each angular axis locked, limited or free.
// Every setting may change while the joint is connected.
class ConfigurableJoint : public Joint {
public:
    ConfigurableJointMotion xMotion() const { return linear_[0]; }
    ConfigurableJointMotion yMotion() const { return linear_[1]; }
    ConfigurableJointMotion zMotion() const { return linear_[2]; }
    void SetXMotion(ConfigurableJointMotion motion) { SetMotion(linear_[0], motion); }
    void SetYMotion(ConfigurableJointMotion motion) { SetMotion(linear_[1], motion); }
    void SetZMotion(ConfigurableJointMotion motion) { SetMotion(linear_[2], motion); }
    ConfigurableJointMotion angularXMotion() const { return angular_[0]; }
    ConfigurableJointMotion angularYMotion() const { return angular_[1]; }
    ConfigurableJointMotion angularZMotion() const { return angular_[2]; }
    void SetAngularXMotion(ConfigurableJointMotion motion) { SetMotion(angular_[0], motion); }
    void SetAngularYMotion(ConfigurableJointMotion motion) { SetMotion(angular_[1], motion); }
    void SetAngularZMotion(ConfigurableJointMotion motion) { SetMotion(angular_[2], motion); }

    // The same distance on every limited linear axis, either side of the anchor.
    SoftJointLimit linearLimit() const { return linearLimit_; }
    void SetLinearLimit(SoftJointLimit limit);
    SoftJointLimitSpring linearLimitSpring() const { return linearLimitSpring_; }
    void SetLinearLimitSpring(SoftJointLimitSpring spring);
    SoftJointLimit lowAngularXLimit() const { return lowAngularXLimit_; }
    void SetLowAngularXLimit(SoftJointLimit limit);
    SoftJointLimit highAngularXLimit() const { return highAngularXLimit_; }
    void SetHighAngularXLimit(SoftJointLimit limit);
    // Symmetric about zero.
    SoftJointLimit angularYLimit() const { return angularYLimit_; }
    void SetAngularYLimit(SoftJointLimit limit);
    SoftJointLimit angularZLimit() const { return angularZLimit_; }
    void SetAngularZLimit(SoftJointLimit limit);
    SoftJointLimitSpring angularXLimitSpring() const { return angularXLimitSpring_; }
    void SetAngularXLimitSpring(SoftJointLimitSpring spring);
    SoftJointLimitSpring angularYZLimitSpring() const { return angularYZLimitSpring_; }
    void SetAngularYZLimitSpring(SoftJointLimitSpring spring);

protected:
    AxisSetting SettingOf(int axisIndex) const override;

private:
    void SetMotion(ConfigurableJointMotion& axis, ConfigurableJointMotion motion);

    ConfigurableJointMotion linear_[3] = {ConfigurableJointMotion::Free,
                                          ConfigurableJointMotion::Free,
                                          ConfigurableJointMotion::Free};
    ConfigurableJointMotion angular_[3] = {ConfigurableJointMotion::Free,
                                           ConfigurableJointMotion::Free,
                                           ConfigurableJointMotion::Free};
    SoftJointLimit linearLimit_;
    SoftJointLimitSpring linearLimitSpring_;
    SoftJointLimit lowAngularXLimit_;
    SoftJointLimit highAngularXLimit_;
    SoftJointLimit angularYLimit_;
    SoftJointLimit angularZLimit_;
    SoftJointLimitSpring angularXLimitSpring_;
    SoftJointLimitSpring angularYZLimitSpring_;
};

}  // namespace engine
