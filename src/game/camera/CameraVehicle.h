#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"

#include <string>

namespace engine {
class Transform;
}

namespace game {

// The wheelie state the camera rig follows.
struct CameraWheelie {
    // 0..1 of the wheelie limit and of the tail-scrape angle.
    float Map = 0.0f;
    float MapAngle = 0.0f;
    // A trick pose is on.
    bool Manobras = false;
    // First-person pitch offsets, degrees: in a deep wheelie and otherwise.
    float CamjustedA = 35.0f;
    float CamjustedB = 20.0f;
    // The visible motorcycle, pitched by the wheelie, and the camera anchor.
    engine::Transform* View = nullptr;
    engine::Transform* Root = nullptr;
};

// What the vehicle camera rig reads from the vehicle it follows: a component
// on the vehicle, so that the rig can hold it as a Ref.
class CameraVehicle : public engine::Behaviour {
public:
    // Metres per second.
    virtual float CurrentSpeed() const = 0;
    // In the game's unit (km/h or mph).
    virtual float SpeedInHour() const = 0;
    // The vehicle's size plus that of a coupled trailer.
    virtual float FollowSize() const = 0;
    virtual bool HasRigidbody() const = 0;
    virtual engine::Vector3 WorldBoundsCenter() const = 0;
    virtual const std::string& VehicleName() const = 0;
    // The transform of the first renderer of the visibility test, or null.
    virtual engine::Transform* FirstBaseView() const = 0;
    virtual engine::Transform* FirstPersonCameraPos() const = 0;
    virtual engine::Transform* FirstPersonCameraPosTwo() const = 0;
    // Per-vehicle camera distances of the first two views.
    virtual float Cam01() const = 0;
    virtual float Cam002() const = 0;
    virtual CameraWheelie Wheelie() const = 0;
    virtual engine::Event<>& OnConnectTrailer() = 0;
    virtual engine::Event<>& AfterResetVehicleAction() = 0;
};

}  // namespace game
