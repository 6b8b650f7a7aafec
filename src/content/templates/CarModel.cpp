/*
 * Turns a vehicle's tuning into the look of a car, and that look into drawn parts. LookOf gathers
 * wheel placement, paint and ground height into a CarLook; Build and AttachWheel hand it to
 * CarArt, which shapes the meshes. Nothing is kept between calls, so body and wheels match only
 * when both get a look from the same tuning.
 */
#include "content/templates/CarModel.h"

#include "content/templates/TemplateParts.h"
#include "content/templates/VehicleTuning.h"

#include "engine/core/GameObject.h"

namespace content {

CarLook CarModel::LookOf(const VehicleTuning& tuning) {
    CarLook look;
    look.wheelRadius = tuning.Number("Wheels", "Radius", look.wheelRadius, kWheelRadius);
    look.frontAxle = tuning.Number("Wheels", "FrontAxle", look.frontAxle, kAxleOffset);
    look.rearAxle = tuning.Number("Wheels", "RearAxle", look.rearAxle, kAxleOffset);
    look.track = tuning.Number("Wheels", "Track", look.track, kAxleOffset);
    look.paint = tuning.Colour("Body", "BodyColor", look.paint);
    // The ground's height in the car's axes: from the wheel mount down by the resting drop, then
    // by one wheel radius, which must have been read by now. The 0.2f equals the suspension
    // distance that BuildWheel gives the car's wheels, so change the two together.
    look.ground = tuning.Number("Wheels", "MountHeight", 0.0f, kAxleOffset) -
                  RestingWheelDrop(tuning, 0.2f) - look.wheelRadius;
    return look;
}

void CarModel::Build(engine::GameObject& root, const CarLook& look) {
    engine::GameObject* model = Child(root, "Model", {0, 0, 0});
    CarArt::Body(look).Attach(*model, "Body");
    for (float side : {-1.0f, 1.0f}) {
        CastNoShadow(*CarArt::HeadLamp(look, side).Attach(*model, "Headlight"));
        CastNoShadow(*CarArt::TailLamp(look, side).Attach(*model, "TailLight"));
    }
    CarArt::Door(look, -1.0f).Attach(*model, "LeftDoor");
    CarArt::Door(look, 1.0f).Attach(*model, "RightDoor");
    // Inside the cabin, in its shadow already.
    CastNoShadow(*CarArt::SteeringWheel(look).Attach(*model, "SteeringWheel"));
    CastNoShadow(*CarArt::Needle(look, -1.0f).Attach(*model, "SpeedNeedle"));
    CastNoShadow(*CarArt::Needle(look, 1.0f).Attach(*model, "RpmNeedle"));
}

void CarModel::AttachWheel(engine::GameObject& view, const CarLook& look, float side) {
    CarArt::Wheel(look, side).Attach(view, "Tyre");
}

}  // namespace content
