#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CarController;
class Intermediary;
class Porta;

// The get-on volume of a vehicle and the rider's targets on it: where hands
// and feet go (`IKs`: left grip, left elbow, right grip, right elbow, left
// peg, left knee, right peg, right knee, optionally the pelvis), the seat
// (`EnterPlayer`) and the door. The player character walking in binds the
// vehicle to the mediator and is offered the enter button; on a motorcycle,
// a crash with the rider on it throws the rider off.
class TriggerVehicle : public engine::Behaviour {
public:
    // The targets a vehicle must have to be entered.
    static constexpr size_t kRequiredTargets = 8;
    static constexpr int kPlayerLayer = 6;

    engine::Ref<game::CarController> VehicleController;
    engine::Ref<engine::Animator> Character;
    std::string WhichVehicle = "Bike";
    engine::Ref<game::Intermediary> Intermediary;
    std::vector<engine::Ref<engine::Transform>> IKs;
    engine::Ref<game::Porta> Porta;
    engine::Ref<engine::Transform> EnterPlayer;
    // Exit facing (degrees added to the vehicle's yaw) and place (metres to
    // the vehicle's left and behind its origin).
    float Rotate = 90.0f;
    float Right = 0.7f;
    float Forward = 0.7f;
    // The exhaust flames, one per exhaust (none on vehicles without), and
    // which of them a backfire shows.
    std::vector<engine::Ref<engine::GameObject>> Escape;
    int ActiveEscape = 0;
    // Whether the fitted exhaust can backfire.
    bool EnableTiro = false;
    // The horn.
    engine::Ref<engine::AudioSource> Buzina;

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Makes this the vehicle the mediator's enter button acts on.
    void BindTo(game::Intermediary& mediator);
    // Every target the entry needs is there.
    bool HasTargets() const;
    // The rider sits on the seat.
    bool Occupied() const;
    // Raises a vehicle being lifted back to the height it stood at above the
    // ground: rolled upright about its middle, a fallen motorcycle would
    // have its wheels under the road.
    void RaiseToStandHeight(float step);
    // The flame of `ActiveEscape`; none without flames, and none (logged
    // once) when the index lies outside the list.
    engine::GameObject* ActiveFlame();
    // Whether the player character stands in the volume.
    bool PlayerInside() const { return playerInside_; }

private:
    game::Intermediary* FindIntermediary();
    void OnCrash();
    // The height of the ground under the vehicle, not counting the vehicle itself.
    bool GroundBelow(float& height) const;

    engine::EventHandle crashHandle_{};
    bool subscribed_ = false;
    bool playerInside_ = false;
    // Metres from the ground up to the vehicle's origin when it stands.
    float standHeight_ = 0.0f;
    bool standHeightKnown_ = false;
    bool reportedFlameIndex_ = false;
};

}  // namespace game
