/*
 * Fits lamps to a finished vehicle model by finding its parts by name, giving them switchable
 * glass and placing lights and indicators around them. Each Fit method measures a part's centre,
 * turns the part or a new box into a LightObject of the right type, and gives some of those a real
 * light. It then adds a CarLighting to the root, the component SwitchOnHeadlights looks for. The
 * model's parts must exist before a Fit call, and the root must stand unturned, because offsets
 * and light angles are given along world axes.
 */
#include "content/templates/VehicleLamps.h"

#include "content/art/ArtMaterials.h"
#include "content/art/Palette.h"
#include "content/art/ProceduralMeshes.h"
#include "content/templates/TemplateParts.h"
#include "game/lights/CarLighting.h"
#include "game/lights/LightObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

#include <string_view>
#include <vector>

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using game::CarLightType;

constexpr Color kBeamColor{1.0f, 0.93f, 0.80f, 1.0f};
constexpr Color kBrakeGlow{1.0f, 0.08f, 0.04f, 1.0f};
constexpr Color kReverseColor{0.95f, 0.95f, 1.0f, 1.0f};
// Tints the glass of the reversing lamp; kReverseColor is the light it throws.
constexpr Color kReverseLamp{0.92f, 0.92f, 0.95f, 1.0f};

// The parts of the model with this name, in hierarchy order.
std::vector<GameObject*> PartsNamed(GameObject& root, std::string_view name) {
    // The parts are gathered before any is fitted, because the callers add children to the same
    // hierarchy as they go. With no match the error is logged and the callers' loops simply do
    // nothing.
    std::vector<GameObject*> found;
    root.transform().VisitSubtree([&](engine::Transform& node) {
        if (node.gameObject()->name() == name) {
            found.push_back(node.gameObject());
        }
    });
    if (found.empty()) {
        engine::Log::Error("[{}] has no {} part to fit a lamp to", root.name(), name);
    }
    return found;
}

// Measured from the drawn bounds, since a part's origin need not lie in the middle of its mesh. A
// part without a renderer falls back to its origin.
Vector3 CentreOf(const GameObject& part) {
    const auto* renderer = part.GetComponent<engine::MeshRenderer>();
    return renderer ? renderer->bounds().center : part.transform().position();
}

// A lamp part that swaps its glass between the switched-off and lit glass.
game::LightObject* HardLamp(GameObject& part, CarLightType type, Color color) {
    // The off glass is put on at once, so the lamp looks dark before anything switches it. A part
    // without a renderer still becomes a lamp of its type.
    auto* renderer = part.GetComponent<engine::MeshRenderer>();
    if (renderer) {
        renderer->SetSharedMaterial(ArtMaterials::LampOff(color));
    }
    auto* lamp = part.AddComponent<game::LightObject>();
    lamp->CarLightType = type;
    lamp->GlassMaterialIndex = 0;
    lamp->OnLightMaterial = ArtMaterials::LampOn(color);
    return lamp;
}

// A small indicator that fades on and off like a bulb.
void Indicator(GameObject& parent, const char* name, Vector3 at, Vector3 size, CarLightType type) {
    GameObject* part = Shape(parent, name, {0, 0, 0}, ProceduralMeshes::BevelledBox(size, 0.008f),
                             ArtMaterials::LampOff(palette::kIndicator));
    // `at` is a point in the world, while Shape places relative to the parent, so the box is made
    // at the parent's origin and then moved.
    part->transform().SetPosition(at);
    CastNoShadow(*part);
    auto* lamp = part->AddComponent<game::LightObject>();
    lamp->CarLightType = type;
    lamp->IsSoftSwitch = true;
    lamp->OnLightMaterial = ArtMaterials::LampOn(palette::kIndicator);
    // The glass glows in the colour it shows: dark amber off, a strong glow lit.
    const Color amber = palette::kIndicator;
    // The first colour is off, the second lit. A channel of 0.5 becomes 0.05 and 0.9, while alpha
    // stays at 1.
    lamp->Colors = {Color{amber.r * 0.1f, amber.g * 0.1f, amber.b * 0.1f, 1.0f},
                    Color{amber.r * 1.8f, amber.g * 1.8f, amber.b * 1.8f, 1.0f}};
}

struct LightLook {
    engine::LightType type = engine::LightType::Point;
    Color color = engine::Colors::white;
    float intensity = 1.0f;
    float range = 4.0f;
    float spotAngle = 30.0f;
    // Degrees down from the vehicle's forward (spot lights) or its back.
    float pitch = 0.0f;
    float heading = 0.0f;
};

// Position and angles are set in the world after parenting, so a tilted parent such as a raked
// handlebar does not tip the light. From then on the light moves with the parent.
engine::Light* AddLight(GameObject& parent, const char* name, Vector3 at, const LightLook& look) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetParent(&parent.transform(), false);
    object->transform().SetPositionAndRotation(at, engine::Euler(look.pitch, look.heading, 0.0f));
    auto* light = object->AddComponent<engine::Light>(look.type);
    light->color = look.color;
    light->intensity = look.intensity;
    light->range = look.range;
    light->spotAngle = look.spotAngle;
    return light;
}

// Tipped 6 degrees down so that the beam meets the road: from a lamp 0.8 m up, its middle lands
// about 7.6 m ahead.
LightLook Beam(float intensity, float range, float spotAngle) {
    return {.type = engine::LightType::Spot,
            .color = kBeamColor,
            .intensity = intensity,
            .range = range,
            .spotAngle = spotAngle,
            .pitch = 6.0f};
}

// The heading of 180 degrees turns the light to the back, and the wide cone spreads it over the
// road close behind.
LightLook RearGlow(Color color, float intensity, float range) {
    return {.type = engine::LightType::Spot,
            .color = color,
            .intensity = intensity,
            .range = range,
            .spotAngle = 120.0f,
            .pitch = 20.0f,
            .heading = 180.0f};
}

}  // namespace

void VehicleLamps::FitMotorcycle(GameObject& root) {
    for (GameObject* head : PartsNamed(root, "Headlight")) {
        const Vector3 centre = CentreOf(*head);
        game::LightObject* lamp = HardLamp(*head, CarLightType::Main, palette::kHeadlamp);
        lamp->LightGO =
            AddLight(*head, "Beam", centre + Vector3(0, 0, 0.06f), Beam(60.0f, 25.0f, 60.0f));
        // The indicators hang on the lamp's parent. In the two-wheeler model that is the
        // handlebar, so they turn with the steering.
        GameObject& handlebar = *head->transform().parent()->gameObject();
        Indicator(handlebar, "IndicatorFrontLeft", centre + Vector3(-0.16f, 0.03f, -0.05f),
                  {0.05f, 0.03f, 0.04f}, CarLightType::TurnLeft);
        Indicator(handlebar, "IndicatorFrontRight", centre + Vector3(0.16f, 0.03f, -0.05f),
                  {0.05f, 0.03f, 0.04f}, CarLightType::TurnRight);
    }
    for (GameObject* tail : PartsNamed(root, "TailLight")) {
        const Vector3 centre = CentreOf(*tail);
        game::LightObject* lamp = HardLamp(*tail, CarLightType::Brake, palette::kTailLamp);
        lamp->LightGO = AddLight(*tail, "BrakeGlow", centre + Vector3(0, 0, -0.08f),
                                 RearGlow(kBrakeGlow, 6.0f, 5.0f));
        // In the two-wheeler model this parent is the "Tail" part, so the rear indicators follow
        // the tail.
        GameObject& body = *tail->transform().parent()->gameObject();
        Indicator(body, "IndicatorRearLeft", centre + Vector3(-0.12f, -0.03f, 0.03f),
                  {0.04f, 0.03f, 0.05f}, CarLightType::TurnLeft);
        Indicator(body, "IndicatorRearRight", centre + Vector3(0.12f, -0.03f, 0.03f),
                  {0.04f, 0.03f, 0.05f}, CarLightType::TurnRight);
    }
    // It has to be on the root itself: SwitchOnHeadlights does not search the children.
    root.AddComponent<game::CarLighting>();
}

void VehicleLamps::FitBicycle(GameObject& root) {
    // The bicycle has no lamp parts of its own, so small boxes are made and placed from the
    // handlebar and the rear wheel.
    for (GameObject* handlebar : PartsNamed(root, "Handlebar")) {
        const Vector3 at = CentreOf(*handlebar) + Vector3(0, -0.04f, 0.06f);
        GameObject* front = Shape(*handlebar, "FrontLamp", {0, 0, 0},
                                  ProceduralMeshes::BevelledBox({0.05f, 0.035f, 0.04f}, 0.01f),
                                  ArtMaterials::LampOff(palette::kHeadlamp));
        front->transform().SetPosition(at);
        CastNoShadow(*front);
        game::LightObject* lamp = HardLamp(*front, CarLightType::Main, palette::kHeadlamp);
        lamp->LightGO =
            AddLight(*front, "Beam", at + Vector3(0, 0, 0.03f), Beam(18.0f, 15.0f, 45.0f));
    }
    for (GameObject* wheel : PartsNamed(root, "RearWheelModel")) {
        // The lamp is placed from the wheel but hung on the wheel's parent; as a child of the
        // wheel it would spin with it.
        GameObject& model = *wheel->transform().parent()->gameObject();
        GameObject* back = Shape(model, "RearLamp", {0, 0, 0},
                                 ProceduralMeshes::BevelledBox({0.05f, 0.03f, 0.02f}, 0.008f),
                                 ArtMaterials::LampOff(palette::kTailLamp));
        back->transform().SetPosition(CentreOf(*wheel) + Vector3(0, 0.37f, -0.08f));
        CastNoShadow(*back);
        // Of the Main type, so it belongs with the front lamp and not with the brakes. It gets no
        // light of its own: only its glass changes.
        HardLamp(*back, CarLightType::Main, palette::kTailLamp);
    }
    root.AddComponent<game::CarLighting>();
}

void VehicleLamps::FitCar(GameObject& root) {
    const std::vector<GameObject*> heads = PartsNamed(root, "Headlight");
    Vector3 between(0.0f);
    for (GameObject* head : heads) {
        // Sums to the average of the lamp centres: lamps at x -0.6 and 0.6 give 0. Without any
        // lamps the loop does not run, so nothing is divided by zero.
        between += CentreOf(*head) / static_cast<float>(heads.size());
    }
    for (size_t i = 0; i < heads.size(); ++i) {
        GameObject& head = *heads[i];
        const Vector3 centre = CentreOf(head);
        game::LightObject* lamp = HardLamp(head, CarLightType::Main, palette::kHeadlamp);
        // One beam from between the lamps lights the road for both.
        if (i == 0) {
            // The beam belongs to the first lamp and is its child, though it stands between the
            // two. The other headlights change only their glass.
            lamp->LightGO =
                AddLight(head, "Beam", between + Vector3(0, 0, 0.1f), Beam(90.0f, 30.0f, 70.0f));
        }
        // The side comes from the sign of the world x, so the car must be centred on x = 0 while
        // it is fitted; a lamp exactly there counts as right. A lamp at -0.7 gets its indicator
        // 0.24 further out, at -0.94.
        const float side = centre.x < 0.0f ? -1.0f : 1.0f;
        Indicator(*head.transform().parent()->gameObject(),
                  side < 0 ? "IndicatorFrontLeft" : "IndicatorFrontRight",
                  centre + Vector3(side * 0.24f, -0.02f, -0.04f), {0.09f, 0.06f, 0.05f},
                  side < 0 ? CarLightType::TurnLeft : CarLightType::TurnRight);
    }
    const std::vector<GameObject*> tails = PartsNamed(root, "TailLight");
    Vector3 behind(0.0f);
    for (GameObject* tail : tails) {
        behind += CentreOf(*tail) / static_cast<float>(tails.size());
    }
    for (size_t i = 0; i < tails.size(); ++i) {
        GameObject& tail = *tails[i];
        const Vector3 centre = CentreOf(tail);
        game::LightObject* lamp = HardLamp(tail, CarLightType::Brake, palette::kTailLamp);
        const float side = centre.x < 0.0f ? -1.0f : 1.0f;
        GameObject& model = *tail.transform().parent()->gameObject();
        GameObject* reverse = Shape(model, side < 0 ? "ReverseLeft" : "ReverseRight", {0, 0, 0},
                                    ProceduralMeshes::BevelledBox({0.1f, 0.05f, 0.04f}, 0.01f),
                                    ArtMaterials::LampOff(kReverseLamp));
        // The minus sign moves the reversing lamp inwards: beside a tail lamp at 0.7 it sits at
        // 0.51.
        reverse->transform().SetPosition(centre + Vector3(-side * 0.19f, -0.04f, 0.0f));
        CastNoShadow(*reverse);
        game::LightObject* reverseLamp = HardLamp(*reverse, CarLightType::Reverse, kReverseLamp);
        Indicator(model, side < 0 ? "IndicatorRearLeft" : "IndicatorRearRight",
                  centre + Vector3(0, 0.13f, 0.0f), {0.2f, 0.05f, 0.05f},
                  side < 0 ? CarLightType::TurnLeft : CarLightType::TurnRight);
        // As at the front, the first pair of lamps carries the lights for both sides, set at the
        // average of the tail lamps. Brake and reverse have separate lights because they are
        // switched as different types.
        if (i == 0) {
            lamp->LightGO = AddLight(tail, "BrakeGlow", behind + Vector3(0, 0, -0.1f),
                                     RearGlow(kBrakeGlow, 8.0f, 6.0f));
            reverseLamp->LightGO =
                AddLight(*reverse, "ReverseGlow", behind + Vector3(0, -0.05f, -0.1f),
                         RearGlow(kReverseColor, 10.0f, 8.0f));
        }
    }
    root.AddComponent<game::CarLighting>();
}

void VehicleLamps::SwitchOnHeadlights(GameObject* vehicle) {
    // A null vehicle, or one whose root has no CarLighting, is left as it is.
    auto* lighting = vehicle ? vehicle->GetComponent<game::CarLighting>() : nullptr;
    if (!lighting) {
        return;
    }
    // A vehicle still being built has not gathered its lamps: it switches on when it starts.
    lighting->MainLightsOnStart = true;
    // Applies to a vehicle that has already gathered its lamps, for which the start flag comes too
    // late. Testing MainLightsIsOn keeps the switch from being thrown on lamps that are already
    // lit.
    if (!lighting->MainLights.empty() && !lighting->MainLightsIsOn) {
        lighting->SwitchMainLights();
    }
}

}  // namespace content
