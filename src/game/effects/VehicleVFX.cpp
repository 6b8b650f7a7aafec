/*
 * Throws tyre particles, lays skid marks and plays collision effects for the vehicle it belongs
 * to. UpdateEffects goes through the wheels each frame, while resets and collisions arrive as
 * events subscribed in CreateEffects. Skid marks are pooled: when slip ends a trail moves from its
 * wheel's slot in activeTrails_ to fadingTrails_, then to freeTrails_ once its marks have had time
 * to vanish. GetTrail hands it out again, taking a fading one early if nothing else is left.
 */
#include "game/effects/VehicleVFX.h"

#include "game/vehicle/GroundConfig.h"
#include "game/vehicle/VehicleController.h"
#include "game/vehicle/Wheel.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Surface speed (m/s) at which a speed-dependent effect is at its full size.
constexpr float kFullEffectSpeed = 30.0f;

engine::Ref<engine::Transform>& SharedEffectsHolder() {
    static engine::Ref<engine::Transform> holder;
    return holder;
}

// The tyre's surface speed (m/s) from the collider's radius and spin.
float SurfaceSpeed(const Wheel& wheel) {
    // One turn covers 2 * PI * radius and RPM / 60 turns pass per second, hence PI / 30: a 0.3 m
    // wheel at 955 RPM gives about 30 m/s.
    return wheel.Radius() * engine::Mathf::PI * std::abs(wheel.RPM()) / 30.0f;
}

// A fresh skid mark drawn like the template.
void CopyTrailLook(const engine::TrailRenderer& from, engine::TrailRenderer& to) {
    to.time = from.time;
    to.startWidth = from.startWidth;
    to.endWidth = from.endWidth;
    to.startColor = from.startColor;
    to.endColor = from.endColor;
    to.minVertexDistance = from.minVertexDistance;
    to.alignment = from.alignment;
    to.shadowCastingMode = from.shadowCastingMode;
    to.receiveShadows = from.receiveShadows;
    to.SetSharedMaterials(from.sharedMaterials());
}

}  // namespace

// Made on first use and again if the reference has gone empty; the one holder is shared by the
// effects of different vehicles.
engine::Transform& VehicleVFX::EffectsHolder() {
    engine::Ref<engine::Transform>& holder = SharedEffectsHolder();
    if (!holder) {
        holder = &engine::GameObject::Create("Effects Holder")->transform();
    }
    return *holder;
}

void VehicleVFX::Start() {
    engine::Behaviour::Start();
    // The flag keeps Update away from vehicle_ when creation failed, so an override of
    // CreateEffects must report its own failure through the return value.
    created_ = CreateEffects();
    if (!created_) {
        SetEnabled(false);
    }
}

bool VehicleVFX::CreateEffects() {
    // TrailRef serves only as a template: its object is hidden here and its look is copied into
    // the trails made later.
    if (TrailRef) {
        TrailRef->gameObject()->SetActive(false);
    }
    vehicle_ = GetComponentInParent<VehicleController>();
    if (!vehicle_) {
        engine::Log::Error("[{}] VehicleVFX without VehicleController in parent",
                           gameObject()->name());
        return false;
    }
    resetHandle_ = vehicle_->BeforeResetVehicleAction.Add([this] { ResetAllTrails(); });
    collisionHandle_ = vehicle_->CollisionAction.Add(
        [this](VehicleController& vehicle, const engine::Collision& collision) {
            PlayCollisionParticles(vehicle, collision);
        });
    collisionStayHandle_ = vehicle_->CollisionStayAction.Add(
        [this](VehicleController& vehicle, const engine::Collision& collision) {
            CollisionStay(vehicle, collision);
        });
    engine::GameObject* holder =
        engine::GameObject::Create(fmt::format("Effects for {}", vehicle_->gameObject()->name()));
    holder->transform().SetParent(&EffectsHolder(), false);
    parentForEffects_ = &holder->transform();
    for (const auto& wheel : vehicle_->Wheels) {
        if (wheel) {
            activeTrails_[wheel.get()] = nullptr;
        }
    }
    return true;
}

void VehicleVFX::Update() {
    if (created_) {
        UpdateEffects();
    }
}

void VehicleVFX::UpdateEffects() {
    // One draw is shared by the wheels in a frame, so their particles vary together.
    const float random = engine::Random::value();
    for (const auto& wheelRef : vehicle_->Wheels) {
        Wheel* wheel = wheelRef.get();
        if (!wheel) {
            continue;
        }
        const bool slip = wheel->HasForwardSlip() || wheel->HasSideSlip();
        EmitTyreParticles(*wheel, slip, random);
        UpdateTrail(*wheel, slip && !wheel->StopEmitFX && wheel->IsGrounded());
    }
}

void VehicleVFX::EmitTyreParticles(Wheel& wheel, bool slip, float random) {
    const auto& config = wheel.CurrentGroundConfig();
    // A wheel in the air has no contact to throw anything from.
    if (!config || !wheel.IsGrounded() || !vehicle_->VehicleIsVisible()) {
        return;
    }
    engine::ParticleSystem* system =
        slip ? config->SlipParticles.get() : config->IdleParticles.get();
    if (!system) {
        return;
    }
    const float temperature = config->TemperatureDependent ? wheel.WheelTemperature : 1.0f;
    // Taking the larger speed lets a wheel spinning on the spot count: a standing vehicle with a
    // tyre surface at 15 m/s gives 0.5.
    const float speed =
        config->SpeedDependent
            ? engine::Mathf::Clamp01(std::max(vehicle_->CurrentSpeed(), SurfaceSpeed(wheel)) /
                                     kFullEffectSpeed)
            : 1.0f;
    const float k = random * temperature * speed;
    const engine::WheelHit& hit = wheel.GetHit();
    const engine::Vector3 body =
        vehicle_->RB() ? vehicle_->RB()->velocity() : engine::Vector3(0.0f);
    engine::EmitParams params;
    params.position = engine::Vector3(wheel.Position().x, hit.point.y, wheel.Position().z);
    params.velocity = hit.sidewaysDir * hit.sidewaysSlip - hit.forwardDir * hit.forwardSlip +
                      body * kInheritedBodyVelocity;
    // Size has a floor but lifetime has none, so a small k gives a particle that keeps some size
    // but is soon gone.
    params.startSize = system->startSize * std::max(kSmallestParticleShare, k);
    params.startLifetime = k * system->startLifetime;
    params.startColor = system->startColor;
    system->Emit(params, 1);
}

engine::TrailRenderer* VehicleVFX::ActiveTrail(const Wheel& wheel) const {
    auto found = activeTrails_.find(&wheel);
    return found != activeTrails_.end() ? found->second.get() : nullptr;
}

// Slip starting takes a trail, slip continuing moves it and slip ending gives it up. When no trail
// can be had the slot stays empty and the next slipping frame tries again.
void VehicleVFX::UpdateTrail(Wheel& wheel, bool hasSlip) {
    engine::Ref<engine::TrailRenderer>& active = activeTrails_[&wheel];
    const engine::Transform* view = wheel.WheelView.get();
    const engine::Vector3 centre = view ? view->position() : wheel.Position();
    // Down by the radius and back up by the offset, along the wheel's own up axis: radius 0.3 and
    // offset 0.05 put the point 0.25 below the centre.
    const engine::Vector3 point =
        centre + wheel.transform().up() * (OffsetHitHeightForTrail - wheel.Radius());
    if (hasSlip && !active) {
        engine::TrailRenderer* trail = GetTrail(point);
        if (trail) {
            trail->transform().SetParent(&wheel.transform(), true);
            active = trail;
        }
    } else if (hasSlip && active) {
        active->transform().SetPosition(point);
    } else if (!hasSlip && active) {
        SetTrailAsFree(*active);
        active = nullptr;
    }
    if (active) {
        // The mark lies on the road, whatever the vehicle's lean.
        const engine::Vector3 ground =
            wheel.IsGrounded() ? wheel.GetHit().normal : engine::Vectors::up;
        active->transform().SetRotation(engine::FromToRotation(engine::Vectors::up, ground));
    }
}

// Tries a free trail first, then a new one while the count is below MaxTrails, then the one that
// has been fading longest. Null means the wheel goes without a mark for now.
engine::TrailRenderer* VehicleVFX::GetTrail(engine::Vector3 startPos) {
    engine::TrailRenderer* trail = nullptr;
    while (!freeTrails_.empty() && !trail) {
        trail = freeTrails_.front().get();
        freeTrails_.pop_front();
    }
    if (!trail && TrailCount() < MaxTrails) {
        trail = MakeTrail();
    }
    if (!trail) {
        trail = TakeLongestFaded();
    }
    if (!trail) {
        return nullptr;
    }
    trail->transform().SetPosition(startPos);
    trail->gameObject()->SetActive(true);
    // Cleared after the move, or the mark could begin with a streak from the trail's last place.
    trail->Clear();
    return trail;
}

engine::TrailRenderer* VehicleVFX::MakeTrail() {
    if (!TrailRef) {
        return nullptr;
    }
    engine::GameObject* made = engine::GameObject::Create(TrailRef->gameObject()->name());
    made->SetLayer(TrailRef->gameObject()->layer());
    made->transform().SetParent(parentForEffects_.get(), false);
    auto* trail = made->AddComponent<engine::TrailRenderer>();
    CopyTrailLook(*TrailRef, *trail);
    allTrails_.push_back(trail);
    return trail;
}

engine::TrailRenderer* VehicleVFX::TakeLongestFaded() {
    while (!fadingTrails_.empty()) {
        FadingTrail oldest = fadingTrails_.front();
        fadingTrails_.pop_front();
        // Its waiting sequence would otherwise wake later, then clear and hide a trail already
        // back in use.
        oldest.wait.Stop();
        if (oldest.trail) {
            return oldest.trail.get();
        }
    }
    return nullptr;
}

void VehicleVFX::SetTrailAsFree(engine::TrailRenderer& trail) {
    fadingTrails_.push_back({&trail, StartSequence(WaitVisibleTrail(&trail))});
}

// Detaching with the world position kept leaves the mark on the road while the wheel moves on. The
// wait equals the trail's own lifetime, so its last points have expired before it is cleared.
engine::Sequence VehicleVFX::WaitVisibleTrail(engine::Ref<engine::TrailRenderer> trail) {
    trail->transform().SetParent(parentForEffects_.get(), true);
    co_await engine::Seconds(trail->time);
    // The trail may have been destroyed during the wait; its fading entry is then left for
    // TakeLongestFaded to skip.
    if (!trail) {
        co_return;
    }
    trail->Clear();
    trail->gameObject()->SetActive(false);
    std::erase_if(fadingTrails_, [&](const FadingTrail& fading) { return fading.trail == trail; });
    freeTrails_.push_back(trail);
}

// Letting go before the reset keeps a mark from stretching to wherever the vehicle is put next.
void VehicleVFX::ResetAllTrails() {
    for (auto& [wheel, trail] : activeTrails_) {
        if (trail) {
            SetTrailAsFree(*trail);
            trail = nullptr;
        }
    }
}

void VehicleVFX::CollisionStay(VehicleController&, const engine::Collision& collision) {
    if (!vehicle_ || vehicle_->CurrentSpeed() < kStayMinSpeed) {
        return;
    }
    const engine::Vector3 own = vehicle_->RB() ? vehicle_->RB()->velocity() : engine::Vector3(0.0f);
    // A lasting contact counts as an impact when the other object has no rigidbody or when the two
    // velocities differ enough; bodies moving along together stay quiet. Comparing squares spares
    // the root.
    if (!collision.rigidbody || engine::SqrMagnitude(collision.rigidbody->velocity() - own) >
                                    kStayImpactSpeed * kStayImpactSpeed) {
        PlayCollisionParticles(*vehicle_, collision);
    }
}

void VehicleVFX::PlayCollisionParticles(VehicleController&, const engine::Collision& collision) {
    const float now = engine::Time::time();
    if (!vehicle_ || !vehicle_->VehicleIsVisible() || collision.contacts.empty() ||
        now - LastCollisionTime < MinTimeBetweenCollisions || TouchesGroundBelow(collision)) {
        return;
    }
    // Set before an effect is looked up, so a contact that has none also starts the minimum wait.
    LastCollisionTime = now;
    const engine::Vector3 velocity = collision.relativeVelocity;
    const engine::Vector3 direction = engine::Normalized(velocity);
    // Speed along the normal: 10 m/s at 60 degrees from the normal counts as 5, so a glancing
    // scrape ranks below a head-on hit of the same speed.
    const float magnitude = engine::Magnitude(velocity) *
                            std::abs(engine::Dot(direction, collision.contacts.front().normal));
    const engine::GameObject* other = collision.gameObject();
    engine::ParticleSystem* effect =
        GetParticlesForCollision(other ? other->layer() : 0, magnitude);
    if (!effect) {
        return;
    }
    for (const engine::ContactPoint& contact : collision.contacts) {
        effect->transform().SetPosition(contact.point);
        // Sparks fly off the surface that was hit.
        effect->transform().SetRotation(
            engine::FromToRotation(engine::Vectors::forward, contact.normal));
        effect->Play(true);
    }
}

// An upright vehicle whose contacts all lie along its up axis is taken to be touching the ground,
// and no effect plays. A single contact off that axis, such as a wall, is enough to let it play,
// and so is a vehicle tipped over. The absolute value makes the normal's sign irrelevant.
bool VehicleVFX::TouchesGroundBelow(const engine::Collision& collision) const {
    const engine::Vector3 up = vehicle_->transform().up();
    if (engine::Dot(up, engine::Vectors::up) < kUprightCosine) {
        return false;
    }
    return std::all_of(collision.contacts.begin(), collision.contacts.end(),
                       [&](const engine::ContactPoint& contact) {
                           return std::abs(engine::Dot(contact.normal, up)) >= kUprightCosine;
                       });
}

// The first matching entry wins, so the order of the list matters. The minimum is included and the
// maximum is not: with ranges 0 to 5 and 5 to 10, a speed of 5 falls in the second. A match
// without particles returns null, not the default.
engine::ParticleSystem* VehicleVFX::GetParticlesForCollision(int layer,
                                                             float collisionMagnitude) const {
    for (const CollissionParticles& entry : CollisionParticlesList) {
        if (engine::LayerMask::Contains(entry.CollisionLayer, layer) &&
            entry.MinMagnitudeCollision <= collisionMagnitude &&
            collisionMagnitude < entry.MaxMagnitudeCollision) {
            return entry.Particles.get();
        }
    }
    return DefaultCollisionParticles.get();
}

// The handlers capture this, so they must leave the vehicle's events before this object is gone.
void VehicleVFX::Unsubscribe() {
    if (vehicle_) {
        vehicle_->BeforeResetVehicleAction.Remove(resetHandle_);
        vehicle_->CollisionAction.Remove(collisionHandle_);
        vehicle_->CollisionStayAction.Remove(collisionStayHandle_);
    }
}

void VehicleVFX::OnDestroy() {
    Unsubscribe();
    engine::Behaviour::OnDestroy();
}

}  // namespace game
