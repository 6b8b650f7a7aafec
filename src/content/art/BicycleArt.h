#pragma once

#include "content/art/ModelBuilder.h"
#include "content/art/MotorcycleArt.h"

namespace content {

// A city bicycle drawn to a two-wheeler's proportions: a painted diamond
// frame with a rear rack, a flat bar, a rigid fork and wire wheels. The
// steering and the fork use the same frames as a motorcycle's
// (`MotorcycleArt::SteeringFrame`, `ForkFrame`) with the bicycle's steeper
// steering axis; the crank turns about the bottom bracket.
class BicycleArt {
public:
    static constexpr float kRake = 18.0f;

    // Frame tubes, saddle, rack and chain.
    static ModelBuilder Body(const TwoWheelerLook& look);
    // Stem, bar and grips.
    static ModelBuilder Steering(const TwoWheelerLook& look);
    static ModelBuilder Lever(const TwoWheelerLook& look, float side);
    // Blades, crown and steerer.
    static ModelBuilder Fork(const TwoWheelerLook& look);
    // The chain ring, crank arms and pedals about the bottom bracket.
    static ModelBuilder::Placement CrankFrame(const TwoWheelerLook& look);
    static ModelBuilder Crank(const TwoWheelerLook& look);
    // A wire wheel at its axle; the rear one carries the sprocket.
    static ModelBuilder Wheel(const TwoWheelerLook& look, bool front);
};

}  // namespace content
