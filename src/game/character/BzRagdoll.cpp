/*
 * Runs the rider's fall from the throw until he walks again. Exit starts it, the registered clip
 * events move it through its stages, and Update finishes a late stage by calling the same
 * handlers. ExitVehicles sets Ragdoll, which makes LateUpdate clear Move and slide the body frame
 * by frame; EnableCharacter clears Ragdoll and sets Move, which ends the slide. The capsule centre
 * is raised for the throw and put back by a timer or by EnableCharacter, whichever comes first.
 */
#include "game/character/BzRagdoll.h"

#include "game/character/IKPerson.h"
#include "game/character/Intermediary.h"
#include "game/character/TriggerVehicle.h"
#include "game/vehicle/VehicleController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {

using engine::Mathf;
using engine::Vector3;

// Share of the motorcycle's current speed that carries the thrown rider.
constexpr float kCarryShare = 0.75f;
// Turn rate per second: at a 0.02 s frame, each frame closes 20 % of the remaining angle.
constexpr float kFaceRate = 10.0f;
// The ground probe starts this far above the body's origin, so ground is still found when the body
// has sunk a little into it.
constexpr float kProbeRise = 1.0f;
constexpr float kCapsuleRestoreSeconds = 1.0f;
// The ground is any layer but "Ignore Raycast" and the character's own.
constexpr int32_t kGroundMask =
    ~((1 << engine::LayerMask::kIgnoreRaycastLayer) | (1 << TriggerVehicle::kPlayerLayer));

// `direction` laid on the ground and of length 1, or none when it points straight up or down.
std::optional<Vector3> Flat(Vector3 direction) {
    const Vector3 flat(direction.x, 0.0f, direction.z);
    // A length under 0.001 counts as no direction; normalising it would divide by almost zero.
    if (engine::SqrMagnitude(flat) < 1e-6f) {
        return std::nullopt;
    }
    return engine::Normalized(flat);
}

}  // namespace

void BzRagdoll::Awake() {
    engine::Behaviour::Awake();
    // The capsule always comes from this object, while Anim and IKPerson keep a reference that was
    // already set.
    controller = GetComponent<engine::CharacterController>();
    if (!Anim) {
        Anim = GetComponent<engine::Animator>();
    }
    if (!IKPerson) {
        IKPerson = GetComponent<game::IKPerson>();
    }
    RegisterEvents();
}

void BzRagdoll::RegisterEvents() {
    // The strings are the names the clips' events must carry; the handlers ignore the event's
    // argument.
    RegisterAnimationEvent("ExitVehicles", [this](const std::string&) { ExitVehicles(); });
    RegisterAnimationEvent("EnterBikeRagdoll", [this](const std::string&) { EnterBikeRagdoll(); });
    RegisterAnimationEvent("DisableRagdoll", [this](const std::string&) { DisableRagdoll(); });
    RegisterAnimationEvent("EnableCharacter", [this](const std::string&) { EnableCharacter(); });
}

void BzRagdoll::Exit() {
    // A second crash during a fall must not restart it: Y would be read from the raised capsule,
    // and the standing height would be lost.
    if (falling_) {
        return;
    }
    if (engine::CharacterController* capsule = controller.get()) {
        // Saved before the centre is overwritten, since RestoreCapsule has no other source for it.
        Y = capsule->center().y;
        capsule->SetCenter({0.0f, kThrownCapsuleHeight, capsule->center().z});
        capsule->SetEnabled(true);
        capsuleRaised_ = true;
    }
    if (engine::AudioSource* sound = AudioSource.get()) {
        sound->Play();
    }
    if (engine::Animator* animator = Anim.get()) {
        animator->SetBool("OnRagdoll", true);
        animator->SetTrigger("Ragdoll-Bike");
    }
    if (game::IKPerson* rider = IKPerson.get()) {
        rider->IKInteraction("0");
        rider->BoolLeftArm("0");
    }
    falling_ = true;
    fallSeconds_ = 0.0f;
    timeoutReported_ = false;
    fallSpeed = 0.0f;
}

bool BzRagdoll::StillOnVehicle() const {
    // Without a rider or mediator this is false, so the take-off timeout never fires.
    const game::Intermediary* mediator = IKPerson ? IKPerson->Intermediary.get() : nullptr;
    return mediator != nullptr && mediator->Riding();
}

void BzRagdoll::ExitVehicles() {
    if (game::IKPerson* rider = IKPerson.get()) {
        rider->LeftLag = rider->BodyCorp = rider->RightArm = rider->LeftArm = rider->RightLag =
            false;
    }
    if (game::Intermediary* mediator = IKPerson ? IKPerson->Intermediary.get() : nullptr) {
        mediator->RagdoolBike();
    }
    // From the next LateUpdate on, this holds Move false and runs the slide.
    Ragdoll = true;
}

void BzRagdoll::EnterBikeRagdoll() {
    if (engine::Animator* animator = Anim.get()) {
        animator->SetBool("OnRagdoll", false);
    }
    BikeRagdoll = true;
}

void BzRagdoll::DisableRagdoll() {
    // Restarts the timer that lowers the capsule; Ragdoll and Move keep their values, so the slide
    // goes on.
    TimeCharacter = 0.0f;
}

void BzRagdoll::EnableCharacter() {
    TimeCharacter = 0.0f;
    // Ragdoll has to be cleared along with setting Move, or the next LateUpdate would set Move
    // back to false.
    Ragdoll = false;
    Move = true;
    // Walking with the capsule still lifted would float the character a metre up.
    RestoreCapsule();
    falling_ = false;
    // Up beside the motorcycle he came off: it may be lifted at once.
    if (game::Intermediary* mediator = IKPerson ? IKPerson->Intermediary.get() : nullptr) {
        mediator->OfferVehicleNearby();
    }
}

void BzRagdoll::RestoreCapsule() {
    engine::CharacterController* capsule = controller.get();
    // The flag makes repeated calls harmless and keeps Y from being applied when no throw has
    // stored it.
    if (!capsuleRaised_ || capsule == nullptr) {
        return;
    }
    capsule->SetCenter({0.0f, Y, capsule->center().z});
    capsuleRaised_ = false;
}

void BzRagdoll::Update() {
    engine::Behaviour::Update();
    const float dt = engine::Time::deltaTime();
    // Counts the time without walking, but not while PMM is set; past one second the capsule comes
    // down even if the get-up event is still to come.
    if (!Move && !PMM) {
        TimeCharacter += dt;
        if (TimeCharacter > kCapsuleRestoreSeconds) {
            RestoreCapsule();
        }
    }
    if (falling_) {
        CheckTimeouts(dt);
    }
}

// A fall clip without its events (or one cut short) must not leave the rider
// on the motorcycle or on the ground for ever.
void BzRagdoll::CheckTimeouts(float dt) {
    fallSeconds_ += dt;
    // Two separate deadlines: a rider still seated after 1 s is taken off, and one who still
    // cannot walk after 6 s is put on his feet.
    const bool lateOff = fallSeconds_ > kExitTimeout && StillOnVehicle();
    const bool lateUp = fallSeconds_ > kGetUpTimeout && !Move;
    if (!lateOff && !lateUp) {
        return;
    }
    // One warning per fall, even if both deadlines are missed; Exit rearms it.
    if (!timeoutReported_) {
        engine::Log::Warning("BzRagdoll: the fall clip did not {} in time; done at once",
                             lateOff ? "take the rider off" : "get the rider up");
        timeoutReported_ = true;
    }
    // Taking him off comes first; getting up is left to a later frame, when he is no longer
    // riding.
    if (lateOff) {
        ExitVehicles();
        return;
    }
    // Both run within one Update: with Ragdoll false and Move true, LateUpdate returns early and
    // leaves the BikeRagdoll set here alone.
    EnterBikeRagdoll();
    EnableCharacter();
}

void BzRagdoll::LateUpdate() {
    engine::Behaviour::LateUpdate();
    // The slide runs while Ragdoll is set, and also afterwards for as long as Move stays false.
    if (Ragdoll) {
        Move = false;
    } else if (Move) {
        return;
    }
    // Paused, or while the police move the character: the slide waits.
    const float dt = engine::Time::deltaTime();
    if (PMM || dt <= 0.0f) {
        return;
    }
    BikeRagdoll = false;
    if (game::IKPerson* rider = IKPerson.get()) {
        rider->LeftLag = rider->BodyCorp = rider->RightArm = rider->LeftArm = rider->RightLag =
            false;
    }
    Carry(dt);
    FallAndAlign(dt);
    FaceAcross(dt);
}

void BzRagdoll::Carry(float dt) {
    const game::VehicleController* vehicle = VehicleController.get();
    if (vehicle == nullptr) {
        return;
    }
    const std::optional<Vector3> along = Flat(vehicle->transform().forward());
    if (!along) {
        return;
    }
    // Reads the motorcycle's speed anew each frame, so the rider slows as it does: at speed 20 and
    // a 0.02 s frame he moves 20 * 0.75 * 0.02 = 0.3.
    const Vector3 motion = *along * (vehicle->CurrentSpeed() * kCarryShare * dt);
    engine::CharacterController* capsule = controller.get();
    // A disabled capsule cannot do the move, so the transform is shifted directly, without
    // collisions.
    if (capsule != nullptr && capsule->enabled()) {
        capsule->Move(motion);
    } else {
        transform().SetPosition(transform().position() + motion);
    }
}

std::optional<engine::RaycastHit> BzRagdoll::GroundBelow() const {
    // Starting 1 above the origin with the default length of 2, the ray reaches 1 below it.
    const Vector3 origin = transform().position() + Vector3(0.0f, kProbeRise, 0.0f);
    const engine::Rigidbody* vehicleBody = nullptr;
    if (const game::VehicleController* vehicle = VehicleController.get()) {
        vehicleBody = vehicle->GetComponent<engine::Rigidbody>();
    }
    // The motorcycle the rider came off is no ground to lie on.
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(origin, -engine::Vectors::up, raycastDistance, kGroundMask)) {
        if (vehicleBody == nullptr || hit.rigidbody() != vehicleBody) {
            return hit;
        }
    }
    return std::nullopt;
}

void BzRagdoll::FallAndAlign(float dt) {
    engine::Transform& body = transform();
    const std::optional<engine::RaycastHit> ground = GroundBelow();
    if (!ground) {
        // Speed is raised before it is used: from rest, a 0.02 s frame gives 0.196 and a drop of
        // about 0.004.
        fallSpeed += gravity * dt;
        body.SetPosition(body.position() - Vector3(0.0f, fallSpeed * dt, 0.0f));
        return;
    }
    fallSpeed = 0.0f;
    // Only the heading is kept: yaw is applied first, then the tilt from straight up to the
    // ground's normal, so the body lies along a slope without changing direction.
    const float yaw = engine::EulerAngles(body.rotation()).y;
    const engine::Quaternion upright = engine::FromToRotation(engine::Vectors::up, ground->normal) *
                                       engine::Euler(0.0f, yaw, 0.0f);
    body.SetRotation(engine::Slerp(body.rotation(), upright, Mathf::Clamp01(alignSpeed * dt)));
    Vector3 position = body.position();
    // Eases the height by a share of the gap, 10 % at 0.02 s. The clamp stops a long frame from
    // overshooting: 0.3 s would give 1.5.
    position.y += (ground->point.y - position.y) * Mathf::Clamp01(positionAdjustSpeed * dt);
    body.SetPosition(position);
}

void BzRagdoll::FaceAcross(float dt) {
    const game::VehicleController* vehicle = VehicleController.get();
    if (vehicle == nullptr) {
        return;
    }
    // Right above or below the motorcycle there is no direction to it.
    const std::optional<Vector3> toVehicle =
        Flat(vehicle->transform().position() - transform().position());
    if (!toVehicle) {
        return;
    }
    // A quarter turn about the vertical puts the body side-on to the motorcycle: with it towards
    // +z, the rider faces +x.
    const Vector3 across = engine::AngleAxis(90.0f, engine::Vectors::up) * *toVehicle;
    transform().SetRotation(engine::Slerp(transform().rotation(), engine::LookRotation(across),
                                          Mathf::Clamp01(kFaceRate * dt)));
}

}  // namespace game
