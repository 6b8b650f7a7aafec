/*
 * Offers a vehicle to the player who enters its trigger volume, keeps its standing height and
 * passes a bike's crash on to the rider. Start measures the height and subscribes to the crash
 * action, and OnDestroy removes that subscription. Entering links the shared Intermediary, its
 * driver and its fall controller to this vehicle through BindTo. Another volume may take the link
 * over, so leaving checks whose vehicle is linked before it hides the button.
 */
#include "game/character/TriggerVehicle.h"

#include "game/character/BzRagdoll.h"
#include "game/character/InteractionVehicle.h"
#include "game/character/Intermediary.h"
#include "game/vehicle/BikeController.h"
#include "game/vehicle/CarController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {

// The layer alone decides, so any collider on the player's layer counts as the player.
bool IsPlayerCharacter(const engine::Collider& other) {
    return other.gameObject()->layer() == TriggerVehicle::kPlayerLayer;
}

}  // namespace

// Searches the scene until one is found and then keeps it. The result can be null, and callers
// test for that.
game::Intermediary* TriggerVehicle::FindIntermediary() {
    if (!Intermediary) {
        Intermediary = FindObjectOfType<game::Intermediary>();
    }
    return Intermediary.get();
}

void TriggerVehicle::Start() {
    engine::Behaviour::Start();
    if (!VehicleController) {
        VehicleController = GetComponentInParent<CarController>();
    }
    // The height is taken once, so the vehicle must be standing upright now: a body at 1.5 over
    // ground at 1.0 gives 0.5. If no ground is found, RaiseToStandHeight does nothing.
    float ground = 0.0f;
    if (VehicleController && GroundBelow(ground)) {
        standHeight_ = VehicleController->transform().position().y - ground;
        standHeightKnown_ = true;
    }
    // Only a bike has this crash action; for another or a missing controller the cast gives null.
    // The callback holds this object, so the handle is kept for OnDestroy.
    if (auto* bike = dynamic_cast<BikeController*>(VehicleController.get())) {
        crashHandle_ = bike->OnCrashAction.Add([this] { OnCrash(); });
        subscribed_ = true;
    }
}

void TriggerVehicle::OnDestroy() {
    if (subscribed_) {
        if (auto* bike = dynamic_cast<BikeController*>(VehicleController.get())) {
            bike->OnCrashAction.Remove(crashHandle_);
        }
    }
    engine::Behaviour::OnDestroy();
}

// Only the first kRequiredTargets entries matter: each must be set, and further ones are not
// looked at.
bool TriggerVehicle::HasTargets() const {
    if (IKs.size() < kRequiredTargets) {
        return false;
    }
    for (size_t index = 0; index < kRequiredTargets; ++index) {
        if (!IKs[index]) {
            return false;
        }
    }
    return true;
}

engine::GameObject* TriggerVehicle::ActiveFlame() {
    if (Escape.empty()) {
        return nullptr;
    }
    // The negative case is tested before the cast, which would turn -1 into a huge index. The
    // error is logged once, while an empty list is accepted silently.
    if (ActiveEscape < 0 || static_cast<size_t>(ActiveEscape) >= Escape.size()) {
        if (!reportedFlameIndex_) {
            engine::Log::Error("{}: exhaust flame {} does not exist ({} flames); none is shown",
                               name(), ActiveEscape, Escape.size());
            reportedFlameIndex_ = true;
        }
        return nullptr;
    }
    return Escape[static_cast<size_t>(ActiveEscape)].get();
}

// A rider sits as a child of EnterPlayer; without that transform the vehicle counts as empty.
bool TriggerVehicle::Occupied() const {
    return EnterPlayer && EnterPlayer->childCount() > 0;
}

void TriggerVehicle::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayerCharacter(other)) {
        return;
    }
    // Set before the early returns, so it is right even when no binding takes place.
    playerInside_ = true;
    game::Intermediary* mediator = FindIntermediary();
    if (mediator == nullptr || !VehicleController) {
        return;
    }
    // A rider already on a vehicle is not rebound by the volumes it rides through.
    if (mediator->Riding() ||
        (mediator->InteractionVehicle && mediator->InteractionVehicle->Gliding())) {
        return;
    }
    BindTo(*mediator);
    if (!mediator->BzRagdoll || mediator->BzRagdoll->BikeRagdoll) {
        mediator->ShowButtonVehicle(true);
    }
    if (auto* animator = other.GetComponent<engine::Animator>()) {
        mediator->Animator = animator;
    }
}

// Changes the links together, so the mediator, the driver and the fall controller name the same
// vehicle. The driver and the fall controller are optional; without a vehicle nothing is touched.
void TriggerVehicle::BindTo(game::Intermediary& mediator) {
    if (!VehicleController) {
        return;
    }
    Intermediary = &mediator;
    InteractionVehicle* driver = mediator.InteractionVehicle.get();
    if (driver != nullptr) {
        driver->TriggerVehicle = this;
        driver->EnterPlayer = EnterPlayer;
    }
    mediator.VehicleController = VehicleController.get();
    mediator.WhichVehicle = WhichVehicle;
    if (mediator.BzRagdoll) {
        mediator.BzRagdoll->VehicleController = VehicleController.get();
    }
    if (driver != nullptr) {
        driver->WhichVehicle = WhichVehicle;
        driver->Intermediary = &mediator;
        driver->Forward = Forward;
        driver->Rotate = Rotate;
        driver->Right = Right;
        driver->VehicleController = VehicleController.get();
    }
    VehicleController->Wheelie.Intermediary = &mediator;
    mediator.EnableTiro = EnableTiro;
    Character = mediator.Animator;
}

void TriggerVehicle::OnTriggerExit(engine::Collider& other) {
    if (!IsPlayerCharacter(other)) {
        return;
    }
    playerInside_ = false;
    // With overlapping volumes, entering B and then leaving A must not hide B's button, so only
    // the vehicle still linked may do it.
    if (game::Intermediary* mediator = FindIntermediary();
        mediator != nullptr && mediator->VehicleController.get() == VehicleController.get() &&
        !mediator->Riding()) {
        mediator->ShowButtonVehicle(false);
    }
}

// Starts 3 above the body and reaches 7 below it, so ground is found even if the body has sunk a
// little. Callers must make sure VehicleController is set.
bool TriggerVehicle::GroundBelow(float& height) const {
    constexpr float kProbeRise = 3.0f;
    constexpr float kProbeLength = 10.0f;
    const engine::Vector3 origin =
        VehicleController->transform().position() + engine::Vector3(0.0f, kProbeRise, 0.0f);
    const engine::Rigidbody* own = VehicleController->GetComponent<engine::Rigidbody>();
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(origin, -engine::Vectors::up, kProbeLength)) {
        // The ray passes through the vehicle itself, so hits on its own rigidbody are skipped; a
        // hit without a rigidbody counts as ground.
        if (hit.rigidbody() == nullptr || hit.rigidbody() != own) {
            height = hit.point.y;
            return true;
        }
    }
    return false;
}

void TriggerVehicle::RaiseToStandHeight(float step) {
    constexpr float kRaiseRate = 5.0f;
    float ground = 0.0f;
    if (!VehicleController || !standHeightKnown_ || !GroundBelow(ground)) {
        return;
    }
    engine::Transform& body = VehicleController->transform();
    engine::Vector3 position = body.position();
    const float standing = ground + standHeight_;
    // The vehicle is only ever lifted, not pulled down.
    if (position.y >= standing) {
        return;
    }
    // Closes a share of the gap: from 1.0 towards 1.5 with a step of 0.02 the share is 0.1, giving
    // 1.05. The clamp prevents overshooting.
    position.y += (standing - position.y) * engine::Mathf::Clamp01(kRaiseRate * step);
    body.SetPosition(position);
}

void TriggerVehicle::OnCrash() {
    game::Intermediary* mediator = FindIntermediary();
    // A bike that falls over without a rider has nobody to throw.
    if (mediator == nullptr || !Occupied()) {
        return;
    }
    // The fall controller throws the rider and takes him off; without one he just gets off.
    if (game::BzRagdoll* fall = mediator->BzRagdoll.get()) {
        // Exit takes no argument, so the vehicle has to be handed over before the call.
        fall->VehicleController = VehicleController.get();
        fall->Exit();
    } else {
        mediator->RagdoolBike();
    }
}

}  // namespace game
