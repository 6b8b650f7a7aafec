#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
class PrefsStore;
class Renderer;
class Transform;
}  // namespace engine

namespace game {

class VehicleController;

// The motorcycle's tail part, which wears as it scrapes the ground: a worn tail
// lets the motorcycle rise higher before it scrapes, and the wear shows on the
// tail's texture, plate and lights. The wear is stored per motorcycle.
class Rabeta : public engine::Behaviour {
public:
    // The workshop record's ID; empty while no workshop record is bound (nothing is stored).
    std::string WorkshopID;
    std::shared_ptr<engine::PrefsStore> Prefs;
    engine::Ref<VehicleController> vehicleController;
    std::shared_ptr<engine::Material> MaterialTalling;
    std::shared_ptr<engine::Material> TwoMaterialTalling;
    std::shared_ptr<engine::Material> ThreeMaterialTalling;
    std::shared_ptr<engine::Material> FourMaterialTalling;
    std::shared_ptr<engine::Material> Brake;
    engine::Ref<engine::Transform> Raspagem;
    // Maps the wear to a place along `points`.
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::Renderer> Luz;
    engine::Ref<engine::Renderer> TwoLuz;
    engine::Ref<engine::Renderer> ThreeLuz;
    // Wear per second of scraping.
    float Speed = 0.02f;
    float FloatLuz = 1.0f;
    float FloatThreeLuz = 1.0f;
    // The wear, 0..1.
    float externalInfluence = 0.0f;
    bool BoolRaspagem = false;
    bool Editor = true;
    float AngleRaspagem = 0.0f;
    float MaxAngle = 60.0f;
    float MinAngle = 40.0f;
    float TwoMaxAngle = 60.0f;
    float RealMaxAngle = 60.0f;
    float Talling = 1.0f;
    float MinTalling = 1.0f;
    float MaxTalling = 1.0f;
    float Menus = 0.03f;
    float MinBrake = 0.0f;
    float MaxBrake = 1.0f;
    float PointBrake = 0.0f;
    bool BoolPointBrake = false;
    bool BoolExternalInfluence = true;
    std::vector<engine::Vector3> points;
    float Length = 0.0f;
    bool TwoAngle = false;
    std::shared_ptr<engine::Material> Placa;
    float MinPlaca = 0.0f;
    float MaxPlaca = 1.0f;
    engine::AnimationCurve dissolveCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool SetpontoCentral = false;
    float pontoCentral = 1.0f;

    static constexpr const char* kWearKeySuffix = "Rabeta";
    // The key the wear is stored under, or empty without a workshop record.
    std::string WearKey() const;

    // The scrape angle of a wear: a worn tail scrapes later.
    float ScrapeAngle(float wear) const;
    // Called each physics step the motorcycle is grounded: starts a scrape past
    // the angle, ends (and stores) it otherwise.
    void PlayRaspagem(bool grounded);
    // Ends a running scrape and stores its wear; the motorcycle calls it also
    // when a scrape ends by leaving the ground or in a crash.
    void EndScrape();
    // The wear's angle, limit and look; runs each physics step.
    void UpdateWear(float dt, bool rearGrounded);

    void Start() override;
    void FixedUpdate() override;

private:
    void StoreWear() const;
    void ShowWear();
    float CurrentTalling(float wear) const;
    engine::Vector3 PointAlong(float t) const;
    float BrakeDissolve(float wear) const;
};

}  // namespace game
