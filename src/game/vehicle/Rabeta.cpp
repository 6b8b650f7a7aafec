/*
 * Turns the tail's wear into the angle at which a wheelie starts to scrape, and shows that wear on
 * materials, lights and the scrape point. Each physics step FixedUpdate calls UpdateWear, which
 * grows the wear, writes the resulting angles into the vehicle's Wheelie setup and sets
 * BoolRaspagem. PlayRaspagem relies on that flag to start or end a scrape. The wear is loaded in
 * Start and written back when a running scrape ends, not while it grows.
 */
#include "game/vehicle/Rabeta.h"

#include "game/vehicle/VehicleController.h"
#include "game/vehicle/Wheel.h"
#include "game/vehicle/wheelie/WheelieScrape.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/store/PrefsStore.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Mathf;

namespace {

// At 0.02 per second, a new tail needs 50 seconds of scraping to reach full wear.
constexpr float kWearSpeed = 0.02f;
constexpr float kMaxWheeliAboveScrape = 10.0f;

void SetVerticalScale(const std::shared_ptr<engine::Material>& material, float scale) {
    if (material) {
        const engine::Vector2 current = material->GetTextureScale("_MainTex");
        material->SetTextureScale("_MainTex", {current.x, scale});
    }
}

void ShowLight(const engine::Ref<engine::Renderer>& light, bool on) {
    if (light) {
        light->SetEnabled(on);
    }
}

}  // namespace

std::string Rabeta::WearKey() const {
    return WorkshopID.empty() ? std::string() : WorkshopID + kWearKeySuffix;
}

// With the default angles of 40 and 60 degrees, a wear of 0.5 gives 50. RealMaxAngle is chosen in
// Start, so Start must run first.
float Rabeta::ScrapeAngle(float wear) const {
    return Mathf::Lerp(MinAngle, RealMaxAngle, wear);
}

void Rabeta::Start() {
    engine::Behaviour::Start();
    // Replaces whatever Speed was set to before Start.
    Speed = kWearSpeed;
    RealMaxAngle = TwoAngle ? TwoMaxAngle : MaxAngle;
    if (!vehicleController) {
        vehicleController = GetComponentInParent<VehicleController>();
    }
    // With no stored value the current wear stays; the clamp keeps a stored one within 0..1.
    if (Prefs && !WearKey().empty()) {
        externalInfluence = Mathf::Clamp01(Prefs->GetFloat(WearKey(), externalInfluence));
    }
    if (vehicleController) {
        vehicleController->Wheelie.AngleRaspagem = MinAngle;
        vehicleController->Wheelie.StartingAngle = MinAngle;
    }
    if (!MaterialTalling && BoolExternalInfluence) {
        engine::Log::Warning("[{}] tail wear without a tail material: switched off", name());
        SetEnabled(false);
    }
}

void Rabeta::FixedUpdate() {
    if (!Editor || !vehicleController) {
        return;
    }
    const auto& wheels = vehicleController->Wheels;
    // Wheel 1 counts as the rear wheel; a vehicle without it is treated as not grounded, so its
    // tail does not wear.
    const bool rearGrounded = wheels.size() > 1 && wheels[1] && wheels[1]->IsGrounded();
    UpdateWear(engine::Time::deltaTime(), rearGrounded);
}

void Rabeta::UpdateWear(float dt, bool rearGrounded) {
    if (!vehicleController) {
        return;
    }
    WheelieSetup& wheelie = vehicleController->Wheelie;
    if (wheelie.RealWheelie >= wheelie.StartingAngle && rearGrounded) {
        if (BoolExternalInfluence) {
            externalInfluence = Mathf::Clamp01(externalInfluence + dt * Speed);
        }
        // Takes the angle worked out in the previous step, because AngleRaspagem is renewed only
        // below. The threshold for further wear thus follows the rising scrape angle one step
        // behind.
        wheelie.StartingAngle = AngleRaspagem;
    }
    AngleRaspagem = ScrapeAngle(externalInfluence);
    wheelie.AngleRaspagem = AngleRaspagem;
    // Leaves the wheelie 10 degrees of room past the scrape angle: at a scrape angle of 50 the
    // limit is 60.
    wheelie.maxWheeli = AngleRaspagem + kMaxWheeliAboveScrape;
    BoolRaspagem = wheelie.RealWheelie >= AngleRaspagem;
    ShowWear();
}

void Rabeta::PlayRaspagem(bool grounded) {
    if (!vehicleController) {
        return;
    }
    WheelieSetup& wheelie = vehicleController->Wheelie;
    if (grounded && BoolRaspagem) {
        // A scrape already running is left alone, so calling this each step does not restart it.
        if (!wheelie.Raspagem) {
            WheelieScrape::Start(wheelie, WheelieScrape::kTailAccessoryReturnChance);
        }
        return;
    }
    EndScrape();
}

void Rabeta::EndScrape() {
    // Without a running scrape nothing is stored, so repeated calls cause no further writes.
    if (!vehicleController || !vehicleController->Wheelie.Raspagem) {
        return;
    }
    StoreWear();
    WheelieScrape::Stop(vehicleController->Wheelie);
}

void Rabeta::StoreWear() const {
    if (!BoolExternalInfluence || !Prefs || WearKey().empty()) {
        return;
    }
    Prefs->SetFloat(WearKey(), externalInfluence);
}

// The scale runs against the wear: a new tail gets MaxTalling, a fully worn one MinTalling. With
// SetpontoCentral the range bends at half wear, where the scale is exactly pontoCentral; a wear of
// 0.75 lies halfway between MinTalling and pontoCentral.
float Rabeta::CurrentTalling(float wear) const {
    const float fresh = 1.0f - wear;
    if (!SetpontoCentral) {
        return Mathf::Lerp(MinTalling, MaxTalling, fresh);
    }
    return fresh < 0.5f ? Mathf::Lerp(MinTalling, pontoCentral, fresh * 2.0f)
                        : Mathf::Lerp(pontoCentral, MaxTalling, (fresh - 0.5f) * 2.0f);
}

engine::Vector3 Rabeta::PointAlong(float t) const {
    if (points.size() < 2) {
        return points.empty() ? engine::Vector3(0.0f) : points.front();
    }
    const float segments = static_cast<float>(points.size() - 1);
    const float scaled = Mathf::Clamp01(t) * segments;
    // The cap keeps index + 1 inside the list at t = 1. With four points, t = 0.5 scales to 1.5,
    // halfway between points 1 and 2, while t = 1 gives index 2 with fraction 1, the last point.
    const size_t index = std::min(static_cast<size_t>(scaled), points.size() - 2);
    return engine::Lerp(points[index], points[index + 1], scaled - static_cast<float>(index));
}

float Rabeta::BrakeDissolve(float wear) const {
    if (BoolPointBrake) {
        // Dissolving starts only past PointBrake: with 0.6, a wear of 0.8 gives 0.5. A PointBrake
        // of 1 would divide by zero, so it stays at MinBrake.
        const float above =
            PointBrake < 1.0f ? Mathf::Clamp01((wear - PointBrake) / (1.0f - PointBrake)) : 0.0f;
        return Mathf::Lerp(MinBrake, MaxBrake, above);
    }
    return Mathf::Lerp(MinBrake, MaxBrake, wear);
}

void Rabeta::ShowWear() {
    const float wear = externalInfluence;
    Talling = CurrentTalling(wear);
    SetVerticalScale(MaterialTalling, Talling);
    SetVerticalScale(TwoMaterialTalling, Talling - Menus);
    SetVerticalScale(ThreeMaterialTalling, Talling);
    SetVerticalScale(FourMaterialTalling, Talling);
    if (Raspagem && !points.empty()) {
        Raspagem->SetLocalPosition(PointAlong(curve.Evaluate(wear)));
    }
    if (Placa) {
        Placa->SetFloat("_Dissolve", Mathf::Lerp(MinPlaca, MaxPlaca, dissolveCurve.Evaluate(wear)));
    }
    if (Brake) {
        Brake->SetFloat("_Dissolve", BrakeDissolve(wear));
    }
    // The comparison is strict, so with the default threshold of 1 a light goes out only at full
    // wear.
    ShowLight(Luz, wear < FloatLuz);
    ShowLight(TwoLuz, wear < FloatLuz);
    ShowLight(ThreeLuz, wear < FloatThreeLuz);
}

}  // namespace game
