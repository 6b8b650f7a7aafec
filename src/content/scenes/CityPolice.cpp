/*
 * Puts one police motorcycle with a seated officer at the city's station and connects the parts
 * that run a chase. The driver steers for a separate marker object rather than for the player's
 * vehicle; a PathManager on the motorcycle holds the crossings and the destinations, and a
 * TargetAIController on the marker judges the chase. That judge is also given the light bar, the
 * hospital places, the player's components and the screen groups, which start hidden. A second
 * entry point moves the finished motorcycle behind the player, and works only once the first has
 * run.
 */
#include "content/scenes/CityPolice.h"

#include "content/art/ArtMaterials.h"
#include "content/art/HumanoidFigure.h"
#include "content/art/ProceduralMeshes.h"
#include "content/templates/MotorcycleTemplate.h"
#include "content/templates/PoliceLightTemplate.h"
#include "content/templates/TemplateParts.h"
#include "content/templates/UiBuilder.h"
#include "game/ai/PathManager.h"
#include "game/ai/PathPoint.h"
#include "game/ai/PursuitAIConfigAsset.h"
#include "game/ai/PursuitAIControl.h"
#include "game/ai/TargetAIController.h"
#include "game/character/BzRagdoll.h"
#include "game/character/ThirdPersonController.h"
#include "game/character/TriggerVehicle.h"
#include "game/lights/PoliceLight.h"
#include "game/shell/Translator.h"
#include "game/vehicle/BikeController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BipedIK.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Added to the station's height at the start, so the motorcycle is not created level with the
// ground marker.
constexpr float kLift = 0.45f;
// The light bar stands on a post behind the seat.
constexpr Vector3 kLightBarPlace{0.0f, 1.25f, -0.62f};
constexpr Color kUniform{0.10f, 0.14f, 0.30f, 1.0f};
constexpr Color kHelmet{0.95f, 0.95f, 0.97f, 1.0f};
constexpr Color kMeterBack{0.05f, 0.06f, 0.10f, 0.75f};
constexpr Color kMeterFill{0.15f, 0.45f, 1.0f, 1.0f};
constexpr Color kNoticeBack{0.80f, 0.10f, 0.10f, 0.9f};

// Looks up a scene object by name and logs when it is missing; callers must be ready for null.
engine::Transform* Named(const char* name) {
    GameObject* found = GameObject::Find(name);
    if (found == nullptr) {
        engine::Log::Error("City: the police have no {}", name);
        return nullptr;
    }
    return &found->transform();
}

// Hides a group in two ways, by zero alpha and by an inactive object, so showing it later takes
// both steps. Raycasts and interaction stay off even when it is shown, which leaves the controls
// underneath usable.
engine::CanvasGroup* Group(GameObject& object, bool shown) {
    auto* group = object.AddComponent<engine::CanvasGroup>();
    group->alpha = shown ? 1.0f : 0.0f;
    group->blocksRaycasts = false;
    group->interactable = false;
    object.SetActive(shown);
    return group;
}

// Reuses the root's translator if it has one, so several texts under one root share a single
// component.
void Translate(GameObject& root, engine::Text* text, const char* key) {
    auto* translator = root.GetComponent<game::Translator>();
    if (translator == nullptr) {
        translator = root.AddComponent<game::Translator>();
    }
    translator->AddText(text, key);
}

// The chase meter at the top of the screen: the distance to the police, full at the escape.
void BuildMeter(GameObject& hud, game::TargetAIController& judge) {
    UiBuilder ui;
    engine::Image* back = ui.Panel(
        "PoliceChase", &hud,
        {.anchor = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f}, .offset = {0, -150}, .size = {520, 70}},
        kMeterBack);
    back->raycastTarget = false;
    GameObject* root = back->gameObject();
    engine::Text* label = ui.Label("Label", root, {.offset = {0, 14}, .size = {500, 36}}, "", 28,
                                   engine::TextAnchor::MiddleCenter);
    Translate(*root, label, "police.chase");
    engine::Image* track = ui.Panel("Track", root, {.offset = {0, -16}, .size = {480, 14}},
                                    Color{1, 1, 1, 0.25f});
    track->raycastTarget = false;
    engine::Image* fill = ui.Panel("Fill", ui.Stretched("Fill Area", track->gameObject()),
                                   {.size = {0, 0}}, kMeterFill);
    fill->raycastTarget = false;
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    // The cast is to a reference, so a fill without a RectTransform would throw here instead of
    // leaving the slider with a null rectangle.
    slider->fillRect = &dynamic_cast<engine::RectTransform&>(fill->transform());
    slider->interactable = false;
    slider->SetMinValue(0.0f);
    // The range ends at the escape distance, so the distance can be written to the slider
    // unscaled: half of kEscapeDistance fills half the track.
    slider->SetMaxValue(game::TargetAIController::kEscapeDistance);
    judge.Slider = slider;
    judge.GroupSlider = Group(*root, false);
}

// The black screen is added after the notice, so as the later sibling it covers the notice when
// both are shown.
void BuildNoticeAndBlack(GameObject& hud, game::TargetAIController& judge) {
    UiBuilder ui;
    engine::Image* notice = ui.Panel(
        "HospitalNotice", &hud, {.anchor = {0.5f, 0.5f}, .offset = {0, 120}, .size = {900, 110}},
        kNoticeBack);
    notice->raycastTarget = false;
    engine::Text* text = ui.Label("Text", notice->gameObject(), {.size = {860, 90}}, "", 44,
                                  engine::TextAnchor::MiddleCenter);
    Translate(*notice->gameObject(), text, "police.hospital");
    judge.GroupHospital = Group(*notice->gameObject(), false);
    engine::Image* black = ui.Panel("BlackScreen", &hud, {.size = {0, 0}}, Color{0, 0, 0, 1});
    auto& rect = dynamic_cast<engine::RectTransform&>(black->transform());
    // Anchors at opposite corners with no extra size make the panel match the interface at any
    // resolution; the size of zero given above is not its final extent.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    black->raycastTarget = false;
    judge.GroupBlack = Group(*black->gameObject(), false);
}

// The officer on the seat in the riding pose, hands on the grips and feet on the pegs.
void SeatRider(GameObject& motorcycle) {
    // The search includes inactive children. The seat needs at least eight IK targets because the
    // code below reads up to index 7; with fewer, the motorcycle stays riderless and an error is
    // logged.
    auto* seat = motorcycle.GetComponentInChildren<game::TriggerVehicle>(true);
    if (seat == nullptr || !seat->EnterPlayer || seat->IKs.size() < 8) {
        engine::Log::Error("City: the police motorcycle has no seat for its rider");
        return;
    }
    HumanoidLook look;
    look.shirt = kUniform;
    look.trousers = kUniform;
    GameObject* rider = HumanoidFigure::Create("PoliceRider", look);
    rider->transform().SetParent(seat->EnterPlayer.get(), false);
    auto* animator = rider->AddComponent<engine::Animator>();
    animator->LoadController("humanoid");
    animator->SetBool("Bike", true);
    using Effector = engine::BipedIK::Effector;
    auto* ik = rider->AddComponent<engine::BipedIK>();
    // The targets come in pairs, the limb's end at an even index and its bend goal at the odd
    // index after it: the right hand uses 2 and its arm bends towards 3. Only position is weighted
    // here, so pinning does not set a hand's or foot's rotation.
    const auto pin = [&](Effector effector, size_t target) {
        ik->effector(effector).target = seat->IKs[target];
        ik->effector(effector).positionWeight = 1.0f;
    };
    pin(Effector::LeftHand, 0);
    pin(Effector::RightHand, 2);
    pin(Effector::LeftFoot, 4);
    pin(Effector::RightFoot, 6);
    ik->chain(engine::Limb::LeftArm).bendGoal = seat->IKs[1];
    ik->chain(engine::Limb::RightArm).bendGoal = seat->IKs[3];
    ik->chain(engine::Limb::LeftLeg).bendGoal = seat->IKs[5];
    ik->chain(engine::Limb::RightLeg).bendGoal = seat->IKs[7];
    const engine::Skeleton* bones = rider->GetComponent<engine::Skeleton>();
    // Without a skeleton or a helmet slot the officer just rides without a helmet.
    if (engine::Transform* slot =
            bones ? HumanoidFigure::Slot(*bones, HumanoidSlot::Helmet) : nullptr) {
        Shape(*slot->gameObject(), "PoliceHelmet", {0, 0, 0}, ProceduralMeshes::Sphere(0.15f),
              ArtMaterials::Plastic(kHelmet));
    }
    // Nobody else gets on.
    seat->gameObject()->SetActive(false);
}

game::PoliceLight* FitLightBar(GameObject& motorcycle) {
    GameObject* bar = engine::Object::Instantiate(PoliceLightTemplate());
    bar->transform().SetParent(&motorcycle.transform(), false);
    bar->transform().SetLocalPosition(kLightBarPlace);
    // The post's origin is 0.22 below the bar, half of its 0.44 length, so a cylinder centred on
    // its origin reaches from 0.81 up to the bar at 1.25.
    Shape(motorcycle, "LightBarPost", kLightBarPlace - Vector3(0, 0.22f, 0),
          ProceduralMeshes::Cylinder(0.015f, 0.44f), ArtMaterials::Plastic(Color{0.1f, 0.1f, 0.1f, 1}));
    return bar->GetComponent<game::PoliceLight>();
}

// Looks at direct children only and skips those without a PathPoint, keeping the order in which
// they stand under the group.
std::vector<engine::Ref<game::PathPoint>> Crossings(engine::Transform& group) {
    std::vector<engine::Ref<game::PathPoint>> points;
    for (engine::Transform* child : group.children()) {
        if (auto* point = child->gameObject()->GetComponent<game::PathPoint>()) {
            points.emplace_back(point);
        }
    }
    return points;
}

}  // namespace

// Looks up all three scene objects before testing them, so each missing one is logged in the same
// run. Nothing has been created at that point, so a null result leaves no half-built police
// behind. The player's motorcycle, the character and the interface are optional, and the fields
// that depend on them stay unset.
GameObject* CityPolice::Build(const CityPoliceParts& parts) {
    engine::Transform* station = Named("LocalPolice");
    engine::Transform* goal = Named("TrafficDestino");
    engine::Transform* crossings = Named("PathPoints");
    if (station == nullptr || goal == nullptr || crossings == nullptr) {
        return nullptr;
    }
    GameObject* group = GameObject::Create(kGroupName);
    GameObject* motorcycle = engine::Object::Instantiate(
        MotorcycleTemplate(), station->position() + Vector3(0, kLift, 0), station->rotation());
    motorcycle->SetName(kMotorcycleName);
    // Here true keeps the world pose, so the motorcycle stays at the station when it joins the
    // group.
    motorcycle->transform().SetParent(&group->transform(), true);
    auto* bike = motorcycle->GetComponent<game::BikeController>();
    // This marker is what the driver pursues. It starts at the station, beside the motorcycle, so
    // there is no distance to cover until it is moved.
    GameObject* target = GameObject::Create("PoliceTarget");
    target->transform().SetParent(&group->transform(), false);
    target->transform().SetPosition(station->position());

    auto* driver = motorcycle->AddComponent<game::PursuitAIControl>();
    driver->AIConfigAsset = std::make_shared<game::PursuitAIConfigAsset>();
    driver->TargetRB = &target->transform();
    auto* manager = motorcycle->AddComponent<game::PathManager>();
    // Despite the field's name, this takes the driver component and not the config asset.
    manager->AIConfigAsset = driver;
    manager->CarController = bike;
    manager->AllPoints = Crossings(*crossings);
    // In both the manager and the judge, player means the police motorcycle; the human player's
    // motorcycle is in Target and in the judge's BikeController.
    manager->player = &motorcycle->transform();
    manager->TrafficDestino = goal;
    if (parts.motorcycle != nullptr) {
        manager->Target = &parts.motorcycle->transform();
    }

    auto* judge = target->AddComponent<game::TargetAIController>();
    judge->pathManager = manager;
    judge->player = &motorcycle->transform();
    // Copied from the manager, so it must follow the assignment above; without a player's
    // motorcycle both are left unset.
    judge->destination = manager->Target;
    judge->BikeController = parts.motorcycle;
    if (parts.character != nullptr) {
        judge->ThirdPersonController = parts.character->GetComponent<game::ThirdPersonController>();
        judge->BzRagdoll = parts.character->GetComponent<game::BzRagdoll>();
    }
    // The names count from zero, HospitalPosition-0, HospitalPosition-1 and so on, up to the size
    // of the judge's array. A missing place is logged and its entry set to null.
    for (size_t i = 0; i < judge->HospitalPosition.size(); ++i) {
        judge->HospitalPosition[i] = Named(("HospitalPosition-" + std::to_string(i)).c_str());
    }
    judge->PoliceLight = FitLightBar(*motorcycle);
    SeatRider(*motorcycle);
    if (parts.hud != nullptr) {
        BuildMeter(*parts.hud, *judge);
        BuildNoticeAndBlack(*parts.hud, *judge);
    }
    return group;
}

// Finds the judge even when it is inactive, then moves the police motorcycle, which the judge
// calls player. With the player at (10, 1, 20) facing +z, 15 metres gives (10, 1, 5), facing the
// same way.
void CityPolice::WaitBehindThePlayer(float metres) {
    auto* judge = engine::Object::FindObjectOfType<game::TargetAIController>(true);
    if (judge == nullptr || !judge->player || !judge->BikeController) {
        engine::Log::Error("City: no police to place behind the player");
        return;
    }
    const engine::Transform& ahead = judge->BikeController->transform();
    const Vector3 behind = ahead.position() - ahead.forward() * metres;
    // The height is the player's own, not that of the point behind, so on a slope the motorcycle
    // is not shifted up or down with the tilt, and the flat distance comes out shorter than
    // metres.
    judge->player->SetPositionAndRotation({behind.x, ahead.position().y, behind.z},
                                          ahead.rotation());
}

}  // namespace content
