#include "content/templates/RiderTargets.h"

#include "content/art/Paint.h"
#include "content/art/ProceduralMeshes.h"
#include "content/art/SoundBank.h"
#include "content/templates/TemplateParts.h"
#include "content/templates/TemplateSounds.h"
#include "game/character/LocalRotationLerp.h"
#include "game/character/Porta.h"
#include "game/feedback/DashboardInsideCar.h"
#include "game/character/TriggerVehicle.h"
#include "game/vehicle/CarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"

#include <cstdint>
#include <iterator>
#include <string_view>

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

Vector3 Mirrored(Vector3 left) {
    return {-left.x, left.y, left.z};
}

// The right side mirrors the left about the seat's own middle.
Vector3 RightOf(Vector3 left, const RiderSeat& seat) {
    return Mirrored(left - Vector3(seat.seat.x, 0.0f, 0.0f)) + Vector3(seat.seat.x, 0.0f, 0.0f);
}

// The part that carries the rider: the pitched model of a two-wheeler, else the vehicle.
GameObject& Carrier(GameObject& vehicle, const RiderSeat& seat) {
    const auto* controller = vehicle.GetComponent<game::CarController>();
    if (seat.onPitchedModel && controller != nullptr && controller->Wheelie.View) {
        return *controller->Wheelie.View->gameObject();
    }
    return vehicle;
}

// A point given in the vehicle's axes, made on the carrier where it lies now.
engine::Transform& PointOn(GameObject& vehicle, GameObject& carrier, const char* name,
                           Vector3 place) {
    const Vector3 local =
        carrier.transform().InverseTransformPoint(vehicle.transform().TransformPoint(place));
    return Child(carrier, name, local)->transform();
}

}  // namespace

RiderSeat TwoWheelerSeat() {
    RiderSeat seat;
    seat.kind = "Bike";
    seat.stepOffCheck = true;
    seat.onPitchedModel = true;
    // On the front of the seat, leaning over the tank.
    seat.seat = {0.0f, 0.08f, -0.12f};
    seat.leftGrip = {-0.3f, 0.95f, 0.44f};
    seat.leftElbow = {-0.5f, 1.05f, 0.1f};
    seat.leftPeg = {-0.22f, 0.06f, -0.05f};
    seat.leftKnee = {-0.22f, 0.6f, 0.5f};
    // As deep as it is wide: a motorcycle lying on its side still has the rider inside.
    seat.volumeCenter = {0.0f, 0.3f, 0.0f};
    seat.volumeSize = {2.6f, 2.6f, 2.6f};
    return seat;
}

RiderSeat CarSeat() {
    RiderSeat seat;
    seat.kind = "Car";
    // The driver sits on the left, low behind the wheel, feet on the pedals.
    seat.seat = {-0.37f, -0.68f, -0.35f};
    seat.leftGrip = {-0.54f, 0.61f, 0.36f};
    seat.leftElbow = {-0.75f, 0.35f, 0.0f};
    seat.leftPeg = {-0.47f, -0.33f, 0.25f};
    seat.leftKnee = {-0.5f, 0.45f, 0.1f};
    seat.volumeCenter = {-1.2f, 0.3f, 0.0f};
    seat.volumeSize = {1.4f, 2.0f, 3.0f};
    seat.exitSide = 1.5f;
    seat.exitBack = 0.3f;
    return seat;
}

game::TriggerVehicle& AddRiderTargets(GameObject& vehicle, const RiderSeat& seat) {
    GameObject* volume = Child(vehicle, "TriggerVehicle", seat.volumeCenter);
    auto* box = volume->AddComponent<engine::BoxCollider>();
    box->SetSize(seat.volumeSize);
    box->SetIsTrigger(true);
    // Only the player walks into it; roads, walls and other vehicles need not be reported.
    box->SetExcludeLayers(~(int32_t{1} << game::TriggerVehicle::kPlayerLayer));
    auto* trigger = volume->AddComponent<game::TriggerVehicle>();
    trigger->VehicleController = vehicle.GetComponent<game::CarController>();
    trigger->WhichVehicle = seat.kind;
    trigger->Right = seat.exitSide;
    trigger->Forward = seat.exitBack;
    GameObject& carrier = Carrier(vehicle, seat);
    trigger->EnterPlayer = &PointOn(vehicle, carrier, "EnterPlayer", seat.seat);
    if (seat.stepOffCheck && trigger->VehicleController) {
        // Where the dashboard looks for room to step off on the left.
        trigger->VehicleController->Wheelie.Hit =
            &Child(vehicle, "Hit", {0.0f, 0.6f, -0.1f})->transform();
    }
    const Vector3 points[] = {seat.leftGrip,  seat.leftElbow,
                              RightOf(seat.leftGrip, seat),  RightOf(seat.leftElbow, seat),
                              seat.leftPeg,   seat.leftKnee,
                              RightOf(seat.leftPeg, seat),   RightOf(seat.leftKnee, seat)};
    const char* names[] = {"LeftGrip", "LeftElbowGoal", "RightGrip", "RightElbowGoal",
                           "LeftPeg",  "LeftKneeGoal",  "RightPeg",  "RightKneeGoal"};
    for (size_t index = 0; index < std::size(points); ++index) {
        trigger->IKs.emplace_back(&PointOn(vehicle, carrier, names[index], points[index]));
    }
    return *trigger;
}

namespace {

engine::Transform* FindDescendant(engine::Transform& parent, std::string_view name) {
    for (int index = 0; index < parent.childCount(); ++index) {
        engine::Transform* child = parent.GetChild(index);
        if (child->gameObject()->name() == name) {
            return child;
        }
        if (engine::Transform* found = FindDescendant(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

namespace {

// A finger closes on the grip as the riding pose curls it: about the bones'
// own z, one way on the left hand and the other on the right.
game::LocalRotationLerp::Finger GripFinger(float side) {
    game::LocalRotationLerp::Finger finger;
    finger.maxBend = {70.0f, 84.0f, 56.0f};
    finger.weight = {1.0f, 1.0f, 1.0f};
    finger.bendAxis = {0.0f, 0.0f, side};
    return finger;
}

// A lever pulled turns its tip back towards the rider (degrees about its upright).
constexpr float kLeverTravel = 15.0f;

void AddLever(engine::Transform& lever, std::vector<Vector3>& angles, float side) {
    const Vector3 rest = lever.localEulerAngles();
    angles = {rest + Vector3(0.0f, side * kLeverTravel, 0.0f), rest};
}

}  // namespace

void AddLeverHands(GameObject& motorcycle) {
    engine::Transform* clutch = FindDescendant(motorcycle.transform(), "ClutchLever");
    engine::Transform* brake = FindDescendant(motorcycle.transform(), "BrakeLever");
    if (clutch == nullptr || brake == nullptr) {
        return;
    }
    auto* hands = motorcycle.AddComponent<game::LocalRotationLerp>();
    hands->EulerAngleLeft = clutch;
    hands->EulerAngleRight = brake;
    AddLever(*clutch, hands->EulerLeft, -1.0f);
    AddLever(*brake, hands->EulerRight, 1.0f);
    hands->fingersLeft = {GripFinger(1.0f), GripFinger(1.0f)};
    hands->fingersRight = {GripFinger(-1.0f), GripFinger(-1.0f)};
}

// The car's gauge needles, when its art has them.
void AddNeedles(GameObject& car) {
    engine::Transform* speed = FindDescendant(car.transform(), "SpeedNeedle");
    if (speed == nullptr) {
        return;
    }
    auto* gauges = speed->gameObject()->AddComponent<game::DashboardInsideCar>();
    gauges->SpeedArrow = speed;
    gauges->RPMArrow = FindDescendant(car.transform(), "RpmNeedle");
}

game::Porta& AddDriverDoor(GameObject& car, game::TriggerVehicle& trigger) {
    // The car's art hinges its left door at the door's front edge.
    engine::Transform* hinge = FindDescendant(car.transform(), "LeftDoor");
    if (hinge == nullptr) {
        GameObject* made = Child(car, "LeftDoor", {-0.91f, 0.62f, 0.45f});
        Shape(*made, "Panel", {0.0f, 0.0f, -0.55f}, ProceduralMeshes::Box({0.05f, 0.5f, 1.1f}),
              Paint({0.7f, 0.1f, 0.08f, 1}));
        hinge = &made->transform();
    }
    auto* door = hinge->gameObject()->AddComponent<game::Porta>();
    door->Hinge = hinge;
    door->Abrir = TemplateSounds::AddSource(*hinge->gameObject(), Sound::DoorOpen);
    door->Fechar = TemplateSounds::AddSource(*hinge->gameObject(), Sound::DoorClose);
    trigger.Porta = door;
    AddNeedles(car);
    return *door;
}

}  // namespace content
