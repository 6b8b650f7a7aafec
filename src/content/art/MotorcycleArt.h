#pragma once

#include "content/art/ModelBuilder.h"

#include "engine/math/Color.h"

namespace content {

// The proportions a two-wheeler's art is drawn to, in the model's space: the
// axles at height 0, the ground a wheel's radius below, +z forward.
struct TwoWheelerLook {
    float wheelRadius = 0.31f;
    float frontAxle = 0.72f;
    float rearAxle = -0.7f;
    // How far the wheels rise into the body when the bike settles on its
    // springs: the model is drawn at that ride height, the fork extended by it.
    float settle = 0.08f;
    // How far the steering axis leans back from upright, in degrees.
    float rake = 24.0f;
    engine::Color paint{0.10f, 0.32f, 0.75f, 1.0f};
};

// A naked street motorcycle with an in-line four, drawn as the parts that
// move apart from each other. Each builder's frame is where its part turns or
// slides: the steering about the leaning head, the fork legs along it, the
// swing arm about its pivot, the wheels about their axles. The paint is the
// first material of the body, the tail and the front mudguard's fork part.
class MotorcycleArt {
public:
    // The frame the handlebar turns in: on the steering axis at the top
    // clamp, leaning back by the rake (its up is the steering axis).
    static ModelBuilder::Placement SteeringFrame(const TwoWheelerLook& look);
    // At the front axle, leaning like the steering: the fork legs slide along its up.
    static ModelBuilder::Placement ForkFrame(const TwoWheelerLook& look);
    // The swing arm's pivot behind the gearbox.
    static ModelBuilder::Placement SwingArmFrame(const TwoWheelerLook& look);
    static ModelBuilder::Placement RearAxleFrame(const TwoWheelerLook& look);
    static ModelBuilder::Placement TailFrame(const TwoWheelerLook& look);

    // Frame, engine, tank, seat, side panels, exhaust, footpegs, shock.
    static ModelBuilder Body(const TwoWheelerLook& look);
    // Clamps, upper fork tubes, bars, grips, mirrors, headlight shell, flyscreen, indicators.
    static ModelBuilder Steering(const TwoWheelerLook& look);
    // Where the levers pivot on the bar (right: front brake, left: clutch), and the levers.
    static ModelBuilder::Placement LeverFrame(const TwoWheelerLook& look, float side);
    static ModelBuilder Lever(const TwoWheelerLook& look, float side);
    // The headlight's glass and the instruments, parts of their own on the steering.
    static ModelBuilder HeadlightLens(const TwoWheelerLook& look);
    static ModelBuilder Instruments(const TwoWheelerLook& look);
    // Lower fork legs, calipers and the front mudguard.
    static ModelBuilder ForkLegs(const TwoWheelerLook& look);
    // The arms, chain and rear caliper.
    static ModelBuilder SwingArm(const TwoWheelerLook& look);
    // The tail cowl, number plate and rear indicators; the lamp is apart.
    static ModelBuilder Tail(const TwoWheelerLook& look);
    static ModelBuilder TailLamp(const TwoWheelerLook& look);
    static ModelBuilder FrontWheel(const TwoWheelerLook& look);
    static ModelBuilder RearWheel(const TwoWheelerLook& look);

    // A point on the steering axis, `along` metres up it from the front axle.
    static engine::Vector3 OnSteeringAxis(const TwoWheelerLook& look, float along);
};

}  // namespace content
