/*
 * Poses the rider's body on a motorcycle from the state of its wheelie. Each physics step checks
 * the pose index, ends finished tricks, shifts the head point and lets one of the pose methods
 * write a target into MovePosition, MoveRotate and TimeLerp; ApplyPose then eases the body towards
 * that target, so it has to come last. Update runs beside this per frame: it eases the animator's
 * Speed and the sway in Gingado, which the pose methods blend into their targets. With no
 * motorcycle to pose, both updates do nothing and the last values stay.
 */
#include "game/camera/RiderPose.h"

#include "game/camera/CameraController.h"
#include "game/character/IKPerson.h"
#include "game/character/InteractionVehicle.h"
#include "game/vehicle/VehicleController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

#include <cmath>

namespace game {

namespace {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

constexpr int kRidingPose = 0;
constexpr int kNoThrottlePose = 9;
constexpr int kHeldFrontPose = 10;
constexpr float kPoseFullSpeed = 25.0f;
constexpr float kHeadPointRate = 5.0f;
constexpr float kSpeedRate = 8.0f;
constexpr float kSwayRate = 13.0f;
constexpr float kStandstill = 0.2f;
constexpr float kStickDeadBand = 0.2f;
constexpr float kLeanMapAngle = 0.55f;

// Tables may be shorter than the indices used here; a missing entry counts as no offset.
Vector2 Entry(const std::vector<Vector2>& table, size_t index) {
    return index < table.size() ? table[index] : Vector2(0.0f);
}

Vector2 Last(const std::vector<Vector2>& table) {
    return table.empty() ? Vector2(0.0f) : table.back();
}

}  // namespace

// Share of a pose that is applied, growing with speed: 0.4 at standstill, 0.5 at 12.5 and 0.6 from
// 25 up.
float RiderPose::PoseFactor(float speed) {
    return 0.4f + 0.2f * Mathf::Clamp01(Mathf::Clamp(speed, 0.0f, kPoseFullSpeed) / 25.0f);
}

// In first person this is a plain blend from a to b at 40% strength. Otherwise it goes from a to b
// and back again: value 0.05 is halfway to b, 0.1 is b, 0.225 is halfway back, and from 0.35 on it
// is a.
Vector3 RiderPose::MoveBetweenVectors(Vector3 a, Vector3 b, float value, bool firstPerson) {
    if (firstPerson) {
        return engine::Lerp(0.4f * a, 0.4f * b, Mathf::Clamp01(value));
    }
    if (value <= 0.1f) {
        return engine::Lerp(a, b, Mathf::Clamp01(value / 0.1f));
    }
    return engine::Lerp(b, a, Mathf::Clamp01(4.0f * (value - 0.1f)));
}

void RiderPose::Start() {
    engine::Behaviour::Start();
    if (!IKPerson) {
        IKPerson = GetComponent<game::IKPerson>();
    }
    if (!InteractionVehicle) {
        InteractionVehicle = GetComponent<game::InteractionVehicle>();
    }
}

// Null unless the rider is riding a vehicle named "Bike" and has an animator. A non-null result
// therefore also vouches for IKPerson and its Box, which the other methods use without checking
// again.
game::VehicleController* RiderPose::PosedVehicle() const {
    const game::InteractionVehicle* rider = InteractionVehicle.get();
    if (rider == nullptr || !rider->BoolMove || rider->i || !IKPerson || !IKPerson->Box) {
        return nullptr;
    }
    game::VehicleController* vehicle = rider->VehicleController.get();
    return vehicle != nullptr && vehicle->VehicleName == "Bike" ? vehicle : nullptr;
}

engine::Transform* RiderPose::Body() const {
    const engine::GameObject* player =
        InteractionVehicle ? InteractionVehicle->Player.get() : nullptr;
    return player != nullptr ? &player->transform() : nullptr;
}

// With no rig, or before a view is chosen, the third-person pose applies.
bool RiderPose::FirstPerson() const {
    const game::CameraController* rig = CameraController.get();
    return rig != nullptr && rig->ActivePreset() != nullptr && rig->ActivePreset()->IsFirstPerson;
}

// An index has to exist in both tables. Pose 0 passes even when they are empty, since Entry then
// gives zero offsets. Anything else becomes pose 0, so the casts to size_t further on never see a
// negative index; the error is logged once, not every physics step.
int RiderPose::ValidIndex(const WheelieSetup& wheelie) {
    const int index = wheelie.Index;
    const bool known = index >= 0 && static_cast<size_t>(index) < wheelie.PositionArray.size() &&
                       static_cast<size_t>(index) < wheelie.RotationArray.size();
    if (known || index == kRidingPose) {
        return index;
    }
    if (!reportedIndex_) {
        engine::Log::Error("RiderPose: the motorcycle has no pose {}; the riding pose is used",
                           index);
        reportedIndex_ = true;
    }
    return kRidingPose;
}

// Sets the target for a numbered pose. A table entry's two numbers are the y and z of the
// position, and the x and z angles of the rotation. While Mapp is above 0 the entry is used as it
// stands; otherwise the target is a blend of the sway and entry 0, driven by MapAngle, and the
// index no longer affects it.
void RiderPose::SetIndex(int index) {
    game::VehicleController* vehicle = PosedVehicle();
    if (vehicle == nullptr) {
        return;
    }
    WheelieSetup& wheelie = vehicle->Wheelie;
    engine::Animator& animator = *IKPerson->Box;
    TimeLerp = 7.0f;
    animator.SetBool("?", wheelie.Mapp > 0.0f);
    // The held-front pose keeps its interaction here; EndManoeuvre clears it once its own
    // conditions are met.
    if (index != kHeldFrontPose && wheelie.Mapp == 0.0f) {
        animator.SetInteger("Interactions", 0);
    }
    if (wheelie.Index == 4 || wheelie.Index == 5) {
        wheelie.Manobras = animator.GetBool("?");
    }
    const Vector2 p = Entry(wheelie.PositionArray, static_cast<size_t>(std::max(index, 0)));
    const Vector2 r = Entry(wheelie.RotationArray, static_cast<size_t>(std::max(index, 0)));
    if (wheelie.Mapp > 0.0f) {
        MovePosition = {0.0f, p.x, p.y};
        MoveRotate = {r.x, 0.0f, r.y};
        return;
    }
    const bool firstPerson = FirstPerson();
    const Vector2 p0 = Entry(wheelie.PositionArray, 0);
    const Vector2 r0 = Entry(wheelie.RotationArray, 0);
    const float s = firstPerson ? 1.0f : 1.2f;
    MovePosition =
        MoveBetweenVectors(Gingado[0], {0.0f, p0.x, p0.y * s}, wheelie.MapAngle, firstPerson);
    MoveRotate = MoveBetweenVectors(Gingado[1], {r0.x, 0.0f, r0.y}, wheelie.MapAngle, firstPerson);
}

void RiderPose::FixedUpdate() {
    engine::Behaviour::FixedUpdate();
    game::VehicleController* vehicle = PosedVehicle();
    engine::Transform* body = Body();
    if (vehicle == nullptr || body == nullptr) {
        return;
    }
    const int index = ValidIndex(vehicle->Wheelie);
    EndManoeuvre(*vehicle, index);
    MoveHeadPoint(vehicle->Wheelie, index);
    // Poses 0 and 9 depend on throttle, stick and speed, so RidingPose works them out; the others
    // come straight from the tables.
    if (index != kRidingPose && index != kNoThrottlePose) {
        SetIndex(index);
    } else {
        RidingPose(*vehicle, index);
    }
    ApplyPose(*vehicle, *body, index);
}

void RiderPose::EndManoeuvre(game::VehicleController& vehicle, int index) {
    WheelieSetup& wheelie = vehicle.Wheelie;
    const bool ending = index == kHeldFrontPose || (wheelie.Manobras && wheelie.Map < 0.2f);
    // Both parts are needed. In pose 10 at speed 10 with Mapp 0.5 the trick goes on; it ends when
    // the speed drops below 2 or Mapp reaches 1.
    if (ending && (vehicle.CurrentSpeed() < 2.0f || wheelie.Mapp >= 1.0f)) {
        IKPerson->Box->SetInteger("Interactions", 0);
        wheelie.Manobras = false;
    }
}

// Eases the head point to the pose's offset from StartPosition. That origin is recorded once, when
// a shift begins: recording it again midway would add the shift to itself and let the head wander
// off. In the riding pose with no shift under way the head point is left alone.
void RiderPose::MoveHeadPoint(const WheelieSetup& wheelie, int index) {
    engine::Transform* head = CarRoot.get();
    if (head == nullptr || (index == kRidingPose && !headShifted_)) {
        return;
    }
    // The rig puts the head point on the seat it rides; a pose shifts it from there.
    if (!headShifted_) {
        StartPosition = head->localPosition();
        headShifted_ = true;
    }
    const Vector2 shift = Entry(wheelie.CamPosition, static_cast<size_t>(index));
    const Vector3 target = StartPosition + Vector3(shift.x, shift.y, 0.0f);
    const float factor = Mathf::Clamp01(kHeadPointRate * engine::Time::deltaTime());
    head->SetLocalPosition(engine::Lerp(head->localPosition(), target, factor));
    // Easing only closes in on its target, so the last bit is snapped. Clearing the flag lets the
    // next pose record a fresh origin, which may be on another seat.
    if (index == kRidingPose && engine::Distance(head->localPosition(), StartPosition) < 1e-3f) {
        head->SetLocalPosition(StartPosition);
        headShifted_ = false;
    }
}

void RiderPose::RidingPose(const game::VehicleController& vehicle, int index) {
    const WheelieSetup& wheelie = vehicle.Wheelie;
    const float k = PoseFactor(vehicle.CurrentSpeed());
    const bool timedHold = wheelie.BoolTimeWheeli && !wheelie.ButtonWheeli &&
                           wheelie.MapAngle < 0.1f && !wheelie.WheelieJoystick;
    if (timedHold) {
        TimeLerp = 4.5f;
        const Vector2 p1 = Entry(wheelie.PositionArray, 1);
        const Vector2 r1 = Entry(wheelie.RotationArray, 1);
        MovePosition = {0.0f, k * p1.x, k * p1.y};
        MoveRotate = {k * r1.x, 0.0f, k * r1.y};
        // Here SetIndex replaces the target and the TimeLerp set just above.
        if (index == kNoThrottlePose) {
            SetIndex(kNoThrottlePose);
        }
        return;
    }
    // Both branches below write position, rotation and TimeLerp again, so what lasts from this
    // call is its effect on the animator and on the wheelie state.
    if (index == kNoThrottlePose) {
        SetIndex(kNoThrottlePose);
    }
    const bool buttonOrStick = (wheelie.MapAngle <= 0.2f && wheelie.ButtonWheeli) ||
                               (wheelie.WheelieJoystick && !wheelie.Bike);
    if (buttonOrStick) {
        ButtonOrStickPose(vehicle, k);
    } else {
        LeanPose(vehicle, index);
    }
}

// Without the wheelie joystick the rider takes the last table entry, scaled by k, plus sideways
// sway. With it, the stick blends between 60% of entry 1 and the full last entry.
void RiderPose::ButtonOrStickPose(const game::VehicleController& vehicle, float k) {
    const WheelieSetup& wheelie = vehicle.Wheelie;
    TimeLerp = 5.0f;
    const Vector3 g = Gingado[0];
    const Vector2 p1 = Entry(wheelie.PositionArray, 1);
    const Vector2 r1 = Entry(wheelie.RotationArray, 1);
    const Vector2 pn = Last(wheelie.PositionArray);
    const Vector2 rn = Last(wheelie.RotationArray);
    if (!wheelie.WheelieJoystick) {
        MovePosition = {k * g.x, k * pn.x, k * pn.y};
        MoveRotate = {k * rn.x, 0.0f, k * rn.y};
        return;
    }
    if (vehicle.CurrentSpeed() > 2.0f && std::abs(wheelie.InpultY) > kStickDeadBand) {
        // Maps the stick from -1..1 to 0..1: 0.5 gives 0.75, three quarters of the way to the last
        // entry, with the sway cut to 0.15 of its value.
        const float u = Mathf::Clamp01((wheelie.InpultY + 1.0f) / 2.0f);
        MovePosition = {0.6f * g.x * (1.0f - u), Mathf::Lerp(0.6f * p1.x, pn.x, u),
                        Mathf::Lerp(0.6f * p1.y, pn.y, u)};
        MoveRotate = {Mathf::Lerp(0.6f * r1.x, rn.x, u), 0.0f, Mathf::Lerp(0.6f * r1.y, rn.y, u)};
        return;
    }
    // Too slow, or the stick is inside its dead band: just the sideways sway remains.
    MovePosition = {g.x, 0.0f, 0.0f};
    MoveRotate = Vector3(0.0f);
}

// Leans the rider sideways in a high wheelie. LeftRight takes over from entry 0 once MapAngle
// passes 0.55: in either view with the throttle off, but just in first person with it on. A moved
// stick with the throttle off, above speed 2, takes the same blend as in ButtonOrStickPose,
// without sway or lean.
void RiderPose::LeanPose(const game::VehicleController& vehicle, int index) {
    const WheelieSetup& wheelie = vehicle.Wheelie;
    TimeLerp = 5.0f;
    const bool firstPerson = FirstPerson();
    const Vector2 p0 = Entry(wheelie.PositionArray, 0);
    const Vector3 rest(0.0f, p0.x, p0.y);
    Vector3 lean = rest;
    const bool throttleOff =
        wheelie.Acceleration == 0.0f ||
        (wheelie.Acceleration == 1.0f && wheelie.InpultY == -1.0f && !wheelie.WheelieJoystick);
    if (throttleOff) {
        if (vehicle.CurrentSpeed() > 2.0f && std::abs(wheelie.InpultY) > kStickDeadBand) {
            const float u = Mathf::Clamp01((wheelie.InpultY + 1.0f) / 2.0f);
            const Vector2 p1 = Entry(wheelie.PositionArray, 1);
            const Vector2 r1 = Entry(wheelie.RotationArray, 1);
            const Vector2 pn = Last(wheelie.PositionArray);
            const Vector2 rn = Last(wheelie.RotationArray);
            MovePosition = {0.0f, Mathf::Lerp(0.6f * p1.x, pn.x, u),
                            Mathf::Lerp(0.6f * p1.y, pn.y, u)};
            MoveRotate = {Mathf::Lerp(0.6f * r1.x, rn.x, u), 0.0f,
                          Mathf::Lerp(0.6f * r1.y, rn.y, u)};
            return;
        }
        lean = wheelie.MapAngle <= kLeanMapAngle ? rest : wheelie.LeftRight;
    } else {
        lean = wheelie.MapAngle <= kLeanMapAngle || !firstPerson ? rest : wheelie.LeftRight;
    }
    // State gives the side and LeftRight.x the amount: with 0.1, a negative State leans to 0.1, a
    // positive one to -0.1, and zero stays upright.
    const float side = wheelie.State < 0.0f ? lean.x : (wheelie.State > 0.0f ? -lean.x : 0.0f);
    lean.x = side;
    if (index == kNoThrottlePose) {
        lean *= 0.5f;
    }
    const float s = firstPerson ? 1.0f : 1.2f;
    const Vector2 r = Entry(wheelie.RotationArray, static_cast<size_t>(index));
    MovePosition =
        MoveBetweenVectors(Gingado[0], {lean.x, lean.y, lean.z * s}, wheelie.Mapp, firstPerson);
    MoveRotate = MoveBetweenVectors(Gingado[1], {r.x, 0.0f, r.y}, wheelie.Mapp, firstPerson);
}

void RiderPose::ApplyPose(const game::VehicleController& vehicle, engine::Transform& body,
                          int index) {
    const WheelieSetup& wheelie = vehicle.Wheelie;
    const float step = engine::Time::fixedDeltaTime();
    const bool still = vehicle.CurrentSpeed() < kStandstill;
    // Centres ValueCurve on 0.5, where the spring adds nothing: 0.75 gives half of Molejo and 0
    // gives minus Molejo. This Curve is separate from wheelie.Curve, which drives the lean at
    // standstill below.
    Curve = wheelie.Molejo * (2.0f * Mathf::Clamp01(wheelie.ValueCurve) - 1.0f);
    Vector3 target = MovePosition;
    if (still) {
        target.x += wheelie.Curve * -0.023f;
        // Steering to the negative side lifts the body, by 0.06 at -30 degrees; the positive side
        // has no such shift.
        if (wheelie.CurrentSteerAngle < 0.0f) {
            target.y -= wheelie.CurrentSteerAngle * 0.002f;
        }
    }
    const float impact = static_cast<float>(vehicle.Impacto);
    // The share of the remaining way covered per step: with a step of 0.02 and TimeLerp 7 it is
    // 0.14. The clamp prevents overshooting on long steps.
    const float follow = Mathf::Clamp01(step * TimeLerp);
    // The impact offset is added after the easing, so it hits at full strength; once Impacto is
    // back to 0, later steps ease it out.
    body.SetLocalPosition(engine::Lerp(body.localPosition(), target, follow) +
                          PositionDesejada * impact);
    const float roll = still ? -wheelie.Curve : MoveRotate.z;
    engine::Quaternion rotation = engine::Slerp(
        body.localRotation(), engine::Euler(MoveRotate.x, MoveRotate.y, roll), follow);
    // The spring is laid over the eased rotation, with some yaw as well while Map is below 0.1.
    // The next step's Slerp starts from a rotation that already contains it.
    if (index == kRidingPose) {
        rotation = rotation * (wheelie.Map < 0.1f ? engine::Euler(0.0f, -Curve, Curve)
                                                  : engine::Euler(0.0f, 0.0f, Curve));
    }
    const Vector3 nudge = rotacaoDesejada * impact * step;
    // Repeated quaternion products drift from unit length through rounding, so the result is
    // normalised before it is stored.
    body.SetLocalRotation(engine::Normalize(rotation * engine::Euler(nudge.x, nudge.y, nudge.z)));
}

void RiderPose::Update() {
    engine::Behaviour::Update();
    game::VehicleController* vehicle = PosedVehicle();
    if (vehicle == nullptr) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    // Covers a share of the gap to Mapp each frame, about 0.13 at 60 frames per second. From 0.125
    // s up the clamp lands exactly on Mapp.
    Speed += (vehicle->Wheelie.Mapp - Speed) * Mathf::Clamp01(kSpeedRate * dt);
    IKPerson->Box->SetFloat("Speed", Speed);
    EaseSway(*vehicle);
}

// Eases both sway entries, 0 for position and 1 for rotation, towards the vehicle's standing
// offsets, or back to zero when the rider isn't standing. Fewer than two entries in UpPerson count
// as not standing, which keeps the indexing below in range.
void RiderPose::EaseSway(const game::VehicleController& vehicle) {
    const float factor = Mathf::Clamp01(kSwayRate * engine::Time::fixedDeltaTime());
    const bool standing = vehicle.BoolUpPerson && !vehicle.RP && vehicle.UpPerson.size() >= 2;
    for (size_t entry = 0; entry < 2; ++entry) {
        const Vector3 target = standing ? vehicle.UpPerson[entry] : Vector3(0.0f);
        Gingado[entry] = engine::Lerp(Gingado[entry], target, factor);
    }
}

}  // namespace game
