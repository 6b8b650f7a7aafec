#pragma once

#include "content/art/ModelBuilder.h"

#include "engine/math/Color.h"

namespace content {

// The proportions a car's art is drawn to, in the car's own space (+z forward).
struct CarLook {
    // Height of the road under the car at rest.
    float ground = -0.43f;
    float frontAxle = 1.32f;
    float rearAxle = -1.28f;
    float track = 1.6f;
    float wheelRadius = 0.33f;
    engine::Color paint{0.78f, 0.12f, 0.10f, 1.0f};
};

// A three-door city hatchback: a wedge body with wheel arches and flared
// lips, a glass cabin, bumpers, lamps and plates, an interior seen through the
// glass, and the parts that move on their own: the doors about their front
// hinges, the steering wheel about its column and the dashboard's needles
// about their hubs. The paint is the first material of the body and the doors.
class CarArt {
public:
    // Body, cabin, glass, bumpers, grille, plates, mirrors, interior and dashboard.
    static ModelBuilder Body(const CarLook& look);
    // side -1 is the left (driver's) door, +1 the right; the frame is the hinge.
    static ModelBuilder Door(const CarLook& look, float side);
    static ModelBuilder HeadLamp(const CarLook& look, float side);
    static ModelBuilder TailLamp(const CarLook& look, float side);
    // In front of the driver's seat; the frame's up is the column.
    static ModelBuilder SteeringWheel(const CarLook& look);
    // A needle of the speedometer (side -1) or the rev counter (+1); its frame's
    // forward points at the driver, so it turns about its local z.
    static ModelBuilder Needle(const CarLook& look, float side);
    // A wheel around the wheel's own centre; `side` is the side it is seen from.
    static ModelBuilder Wheel(const CarLook& look, float side);
};

}  // namespace content
