/*
 * Fits a motorcycle with a backfire effect when its tuning turns one on. A single flame object
 * under the bike's model carries the lathed cone, the sparks and the shot's sound source, so
 * switching that object on or off controls the whole effect. It is built complete, then hidden,
 * and last handed to the trigger, whose fields are touched only when the backfire is enabled.
 */
#include "content/templates/ExhaustFlame.h"

#include "content/art/ArtMaterials.h"
#include "content/art/ProceduralMeshes.h"
#include "content/templates/TemplateParts.h"
#include "content/templates/TemplateSounds.h"
#include "content/templates/VehicleTuning.h"
#include "game/character/TriggerVehicle.h"
#include "game/vehicle/VehicleConfigJson.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"

namespace content {

namespace {

using engine::Vector2;
using engine::Vector3;

// The silencer's open end on the model, and the way it points (backwards and a little up).
constexpr Vector3 kSilencerEnd{0.19f, 0.125f, -0.64f};
constexpr Vector3 kSilencerAxis{0.1f, 0.49f, -0.87f};
constexpr game::TuningRange kOnTheModel{-2.0f, 2.0f};
const engine::Color kFlameCore{1.0f, 0.62f, 0.16f, 1.0f};

// Looks for View and then Model beneath it; when either is absent the motorcycle itself becomes
// the parent, so the flame is attached either way.
engine::GameObject* ModelOf(engine::GameObject& motorcycle) {
    engine::Transform* view = motorcycle.transform().Find("View");
    engine::Transform* model = view != nullptr ? view->Find("Model") : nullptr;
    return model != nullptr ? model->gameObject() : &motorcycle;
}

// At 90 sparks a second, each living 0.18 seconds, about 16 are alive at once.
void AddSparks(engine::GameObject& flame) {
    auto* sparks = flame.AddComponent<engine::ParticleSystem>();
    sparks->startLifetime = 0.18f;
    sparks->startSpeed = 3.0f;
    sparks->startSize = 0.05f;
    sparks->startColor = kFlameCore;
    sparks->rateOverTime = 90.0f;
    sparks->shapeAngle = 12.0f;
    sparks->shapeRadius = 0.02f;
    sparks->colorOverLifetime =
        engine::Gradient(engine::Colors::white, engine::Color(0.9f, 0.2f, 0.05f, 0.0f));
}

}  // namespace

void AddExhaustFlame(engine::GameObject& motorcycle, game::TriggerVehicle& trigger,
                     const VehicleTuning& tuning) {
    // Starts as false, so the bike and its trigger stay as they are unless the tuning says
    // otherwise.
    bool backfire = false;
    game::VehicleConfigJson::ReadBool(tuning.Section("Exhaust"), "Backfire", backfire,
                                      tuning.problems());
    if (!backfire) {
        return;
    }
    const Vector3 end = tuning.Vector("Exhaust", "FlamePosition", kSilencerEnd, kOnTheModel);
    // The tuning may give an axis of any length; only its direction matters for the rotation
    // below.
    const Vector3 axis =
        engine::Normalized(tuning.Vector("Exhaust", "FlameAxis", kSilencerAxis, kOnTheModel));
    engine::GameObject* flame = Child(*ModelOf(motorcycle), "ExhaustFlame", end);
    // The cone is turned from up to the silencer's axis.
    flame->transform().SetLocalRotation(engine::FromToRotation(
        engine::Vectors::up, axis == Vector3(0.0f) ? engine::Normalized(kSilencerAxis) : axis));
    // Pairs of radius and height: the outline opens from a point to 0.04 wide at height 0.03 and
    // closes again at 0.22, so the lathed shape has no open end.
    const std::vector<Vector2> profile{{0.0f, 0.0f}, {0.04f, 0.03f}, {0.035f, 0.1f}, {0.0f, 0.22f}};
    Shape(*flame, "Cone", Vector3(0.0f), ProceduralMeshes::Lathe(profile, 12),
          ArtMaterials::Lamp(kFlameCore));
    AddSparks(*flame);
    // The shot sounds each time the flame shows.
    if (engine::AudioSource* bang = TemplateSounds::AddSource(*flame, Sound::Backfire)) {
        bang->playOnAwake = true;
    }
    flame->SetActive(false);
    trigger.Escape.emplace_back(flame);
    trigger.ActiveEscape = 0;
    trigger.EnableTiro = true;
}

}  // namespace content
