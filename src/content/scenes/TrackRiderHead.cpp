#include "content/scenes/TrackRiderHead.h"

#include "game/vehicle/VehicleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace content {

namespace {

using engine::Vector3;

// Eye height over the vehicle's origin: on the motorcycle's saddle and in the
// car's driving seat, where their first-person camera points are.
const Vector3 kMotorcycleHead(0.0f, 1.3f, -0.1f);
const Vector3 kCarHead(-0.37f, 0.76f, -0.12f);

void AddPoint(const char* name, engine::Transform& parent, Vector3 position) {
    engine::Transform& point = engine::GameObject::Create(name)->transform();
    point.SetParent(&parent, false);
    point.SetLocalPosition(position);
}

}  // namespace

TrackRiderHead* TrackRiderHead::Create() {
    engine::GameObject* seats = engine::GameObject::Create("RiderSeats");
    AddPoint("CarRoot", seats->transform(), Vector3(0.0f));
    AddPoint("MotorcycleHead", seats->transform(), kMotorcycleHead);
    AddPoint("CarHead", seats->transform(), kCarHead);
    return seats->AddComponent<TrackRiderHead>();
}

engine::Transform* TrackRiderHead::HeadPoint() const {
    return transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
}

// The seats ride along at the vehicle's origin; the rig moves the head point
// onto the seat of the vehicle's kind.
bool TrackRiderHead::Initialize(game::VehicleController* vehicle) {
    if (!InitializePlayer::Initialize(vehicle)) {
        return false;
    }
    transform().SetParent(&vehicle->transform(), false);
    transform().SetLocalPosition(Vector3(0.0f));
    transform().SetLocalRotation(engine::Quaternions::identity);
    return true;
}

}  // namespace content
