#include "content/templates/TwoWheelerModel.h"

#include "content/art/ArtMaterials.h"
#include "content/art/BicycleArt.h"
#include "content/art/EffectLooks.h"
#include "content/art/MotorcycleArt.h"
#include "content/art/Palette.h"
#include "content/art/ProceduralMeshes.h"
#include "content/templates/TemplateParts.h"
#include "content/templates/TemplateSounds.h"
#include "content/templates/VehicleTuning.h"
#include "game/vehicle/BikeController.h"
#include "game/vehicle/BikeWheel.h"
#include "game/vehicle/Paredao.h"
#include "game/vehicle/Rabeta.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <memory>

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

TwoWheelerLook LookOf(const VehicleTuning& tuning, bool bicycle) {
    TwoWheelerLook look;
    look.wheelRadius = tuning.Number("Wheels", "Radius", look.wheelRadius, kWheelRadius);
    look.frontAxle = tuning.Number("Wheels", "FrontAxle", look.frontAxle, kAxleOffset);
    look.rearAxle = tuning.Number("Wheels", "RearAxle", look.rearAxle, kAxleOffset);
    look.paint = tuning.Colour("Body", "BodyColor", look.paint);
    look.settle = RestingWheelDrop(tuning, 0.16f);
    if (bicycle) {
        look.rake = BicycleArt::kRake;
    }
    return look;
}

void BuildTail(GameObject& model, game::BikeController& bike, const VehicleTuning& tuning,
               const TwoWheelerLook& look) {
    GameObject* tail = MotorcycleArt::Tail(look).Attach(model, "Tail");
    auto* wear = tail->AddComponent<game::Rabeta>();
    wear->vehicleController = &bike;
    // The paint is the tail's first material: the wear works on this bike's own copy.
    wear->MaterialTalling = tail->GetComponent<engine::MeshRenderer>()->material();
    wear->MinAngle = tuning.Number("Wheelie", "TailMinAngle", 40, kAngleDegrees);
    wear->MaxAngle = tuning.Number("Wheelie", "TailMaxAngle", 60, kAngleDegrees);
    GameObject* light = MotorcycleArt::TailLamp(look).Attach(*tail, "TailLight", model);
    CastNoShadow(*light);
    wear->Luz = light->GetComponent<engine::MeshRenderer>();
    bike.Wheelie.Rabeta = wear;
    GameObject* scrape = Child(*tail, "Sparks", {0, -0.1f, -0.1f});
    // Thrown back and up off the road, where the chase camera looks.
    scrape->transform().SetLocalRotation(engine::Euler(-35, 180, 0));
    bike.Wheelie.ParticleSystem = scrape->AddComponent<engine::ParticleSystem>();
    EffectLooks::ScrapeSparks(*bike.Wheelie.ParticleSystem);
    bike.Wheelie.AidioFriction = TemplateSounds::AddSource(*scrape, Sound::TailScrape);
}

// The speaker-wall accessory on the tail rack, shaking its cones with the music
// routed to its source. It ships unfitted: the workshop switches it on.
void BuildSpeakerWall(GameObject& model) {
    GameObject* wall = Shape(model, "SpeakerWall", {0, 0.86f, -0.62f},
                             ProceduralMeshes::BevelledBox({0.34f, 0.18f, 0.14f}, 0.02f),
                             ArtMaterials::Plastic(palette::kDarkPlastic));
    auto* speaker = wall->AddComponent<game::Paredao>();
    speaker->audioSource = TemplateSounds::AddEmptySource(*wall, "Music", {0, 0, 0});
    const auto cone = [&](const char* name, Vector3 at, float radius) {
        GameObject* made = Shape(*wall, name, at, ProceduralMeshes::Cylinder(radius, 0.02f, 16),
                                 ArtMaterials::Rubber());
        made->transform().SetLocalRotation(engine::Euler(90, 0, 0));
        return &made->transform();
    };
    speaker->targetVertical = cone("LeftCone", {-0.09f, 0, -0.075f}, 0.06f);
    speaker->TwotargetVertical = cone("RightCone", {0.09f, 0, -0.075f}, 0.06f);
    speaker->targetHorizontal = cone("Tweeter", {0, 0.06f, -0.075f}, 0.025f);
    // Cones a few centimetres across move millimetres, not the metres of a wall of speakers.
    speaker->lateralVibrationIntensityVertical = 0.01f;
    speaker->lateralVibrationIntensityHorizontal = 0.01f;
    speaker->maxDistanceUpZ = 0.02f;
    speaker->forwardMaxY = 0.02f;
    wall->SetActive(false);
}

// The two-wheeler's own sounds: the fork spring as the front lands and the
// footpeg (or pedal) grinding the road in a deep lean; the sparks of the peg
// sit with its sound, which the bike moves to the side it leans to.
void BuildRideSounds(GameObject& model, game::BikeController& bike, GameObject& fork) {
    bike.Wheelie.Mola = TemplateSounds::AddSource(fork, Sound::Spring);
    GameObject* footpeg = Child(model, "Footpeg", {0, 0.1f, -0.1f});
    footpeg->transform().SetLocalRotation(engine::Euler(-20, 180, 0));
    bike.Wheelie.ParticleEstribo = footpeg->AddComponent<engine::ParticleSystem>();
    EffectLooks::ScrapeSparks(*bike.Wheelie.ParticleEstribo);
    // A peg is a small piece of steel: the tail's scrape, higher.
    bike.Wheelie.Estribo = TemplateSounds::AddSource(*footpeg, Sound::TailScrape, 1.4f);
}

// The steering of either kind, the front end it carries and the front wheel.
GameObject* BuildFrontEnd(GameObject& model, game::BikeController& bike,
                          const TwoWheelerLook& look, bool bicycle) {
    GameObject* handlebar = bicycle ? BicycleArt::Steering(look).Attach(model, "Handlebar")
                                    : MotorcycleArt::Steering(look).Attach(model, "Handlebar");
    bike.Handlebar = &handlebar->transform();
    if (!bicycle) {
        CastNoShadow(*MotorcycleArt::HeadlightLens(look).Attach(*handlebar, "Headlight", model));
        CastNoShadow(*MotorcycleArt::Instruments(look).Attach(*handlebar, "PainelBike", model));
        CastNoShadow(*MotorcycleArt::Lever(look, 1.0f).Attach(*handlebar, "BrakeLever", model));
        CastNoShadow(*MotorcycleArt::Lever(look, -1.0f).Attach(*handlebar, "ClutchLever", model));
    } else {
        CastNoShadow(*BicycleArt::Lever(look, 1.0f).Attach(*handlebar, "BrakeLever", model));
        CastNoShadow(*BicycleArt::Lever(look, -1.0f).Attach(*handlebar, "RearBrakeLever", model));
    }
    GameObject* fork = bicycle ? BicycleArt::Fork(look).Attach(*handlebar, "FrontFork", model)
                               : MotorcycleArt::ForkLegs(look).Attach(*handlebar, "FrontFork", model);
    bike.FrontFork = &fork->transform();
    // The wheelie moves the pivot from the fork's axle and back; the wheel spins in it.
    GameObject* pivot = Child(*fork, "FrontWheelPivot", {0, 0, 0});
    GameObject* wheel = bicycle ? BicycleArt::Wheel(look, true).Attach(*pivot, "FrontWheelModel", model)
                                : MotorcycleArt::FrontWheel(look).Attach(*pivot, "FrontWheelModel", model);
    bike.FrontWheel()->WheelView = &wheel->transform();
    // Drawn at ride height, the fork with its wheel stands out by the settle
    // until the controller slides it in with the front wheel's suspension.
    fork->transform().SetLocalPosition(fork->transform().localPosition() +
                                       Vector3(0.0f, look.settle, 0.0f));
    return fork;
}

}  // namespace

void TwoWheelerModel::Build(GameObject& root, game::BikeController& bike,
                            const VehicleTuning& tuning) {
    const bool bicycle = bike.Wheelie.Bike;
    const TwoWheelerLook look = LookOf(tuning, bicycle);
    // The axles are drawn where the springs hold them at rest.
    GameObject* view = Child(root, "View", {0, -look.settle - look.wheelRadius, look.rearAxle});
    GameObject* model = Child(*view, "Model", {0, look.wheelRadius, -look.rearAxle});
    bike.Wheelie.View = &view->transform();
    // The ray under the front rides with the pitched model, so it sees how
    // high the raised front is above the road.
    if (bike.Wheelie.WheeliHit != nullptr) {
        bike.Wheelie.WheeliHit->SetParent(&view->transform());
    }

    GameObject* fork = BuildFrontEnd(*model, bike, look, bicycle);
    BuildRideSounds(*model, bike, *fork);
    if (bicycle) {
        BicycleArt::Body(look).Attach(*model, "Body");
        BicycleArt::Crank(look).Attach(*model, "Crank");
        bike.RearWheel()->WheelView =
            &BicycleArt::Wheel(look, false).Attach(*model, "RearWheelModel")->transform();
        return;
    }
    MotorcycleArt::Body(look).Attach(*model, "Body");
    // A motorcycle has a tail to scrape and a rack for speakers; a bicycle has neither.
    BuildTail(*model, bike, tuning, look);
    BuildSpeakerWall(*model);
    GameObject* swingArm = MotorcycleArt::SwingArm(look).Attach(*model, "RearFork");
    bike.RearFork = &swingArm->transform();
    bike.RearWheel()->WheelView =
        &MotorcycleArt::RearWheel(look).Attach(*swingArm, "RearWheelModel", *model)->transform();
}

}  // namespace content
