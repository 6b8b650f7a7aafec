#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <limits>
#include <memory>

namespace engine {

class Rigidbody;
struct JointNative;

// Ties the Rigidbody on this object to `connectedBody` (or to the world when
// there is none). Anchors are in each body's object space; with
// `autoConfigureConnectedAnchor` the connected anchor is taken where the
// anchor sits when the joint connects. The two bodies never collide with each
// other. When the force or torque the joint needs to hold exceeds its break
// values, it lets go for good and `broken` fires once with that force (or
// torque).
class Joint : public Component {
public:
    static constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

    Joint();
    ~Joint() override;

    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody* body);
    Vector3 anchor() const { return anchor_; }
    void SetAnchor(Vector3 anchor);
    Vector3 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vector3 anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool automatic) { autoConfigure_ = automatic; }
    // The joint's x axis and y axis (in this object's space); z completes them.
    Vector3 axis() const { return axis_; }
    void SetAxis(Vector3 axis);
    Vector3 secondaryAxis() const { return secondaryAxis_; }
    void SetSecondaryAxis(Vector3 axis);
    float breakForce() const { return breakForce_; }
    void SetBreakForce(float newtons) { breakForce_ = newtons; }
    float breakTorque() const { return breakTorque_; }
    void SetBreakTorque(float newtonMetres) { breakTorque_ = newtonMetres; }
    bool isBroken() const { return broken_; }

    Event<float> broken;

    void OnEnable() override;
    void OnDisable() override;

    // The physics module's side: the world connects joints whose bodies are
    // simulated, lets go of them when a body leaves, and checks breaking.
    void Connect();
    void Disconnect();
    bool Involves(const Rigidbody& body) const;
    void BeginStep();
    void CheckBreak(float deltaTime);

protected:
    // Per-axis motion on the six axes: 0..2 linear x, y, z, 3..5 angular x, y, z.
    enum class AxisMotion { Locked, Limited, Free };
    struct AxisSetting {
        AxisMotion motion = AxisMotion::Locked;
        // Linear axes in metres, angular ones in degrees.
        float low = 0.0f;
        float high = 0.0f;
        // A limit with a spring is soft: it pushes back like a spring and damper.
        float spring = 0.0f;
        float damper = 0.0f;
        float bounciness = 0.0f;
    };
    virtual AxisSetting SettingOf(int axisIndex) const = 0;
    // Applies the axis settings again to a connected joint.
    void SettingsChanged();

private:
    void Reconnect();
    void ApplySettings();

    std::unique_ptr<JointNative> native_;
    Ref<Rigidbody> connectedBody_;
    Ref<Rigidbody> ownBody_;
    Vector3 anchor_{0.0f};
    Vector3 connectedAnchor_{0.0f};
    Vector3 axis_{1.0f, 0.0f, 0.0f};
    Vector3 secondaryAxis_{0.0f, 1.0f, 0.0f};
    float breakForce_ = kUnbreakable;
    float breakTorque_ = kUnbreakable;
    bool autoConfigure_ = true;
    bool broken_ = false;
    bool registered_ = false;
};

}  // namespace engine
