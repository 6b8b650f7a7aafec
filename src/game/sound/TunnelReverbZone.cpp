/*
 * Sets the tunnel's reverb when the player enters the trigger, from the trigger object's own name;
 * nothing happens on leaving, so the state holds until another trigger is entered.
 */
#include "game/sound/TunnelReverbZone.h"

#include "game/vehicle/VehicleController.h"

#include "engine/audio/ReverbZone.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

bool TunnelReverbZone::IsPlayer(const engine::Collider& other) {
    const engine::GameObject& object = *other.gameObject();
    if (object.CompareTag("Player") || object.layer() == kPlayerLayer) {
        return true;
    }
    const engine::Rigidbody* body = other.attachedRigidbody();
    // The search for a vehicle goes upwards from the collider's rigidbody if it has one, otherwise
    // from the collider itself.
    const VehicleController* vehicle =
        body != nullptr ? body->GetComponentInParent<VehicleController>()
                        : other.GetComponentInParent<VehicleController>();
    return vehicle != nullptr && vehicle->IsPlayerVehicle();
}

void TunnelReverbZone::OnTriggerEnter(engine::Collider& other) {
    // Traffic driving through must not switch the player's reverb.
    if (!AudioReverbZone || !IsPlayer(other)) {
        return;
    }
    AudioReverbZone->SetEnabled(name() == kOnName);
}

}  // namespace game
