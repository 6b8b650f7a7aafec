/*
 * Builds a bicycle as separate models: the body, and the steering, levers, fork, crank and wheels
 * that move against it. Points are given in the space of the whole bicycle, even for a part with
 * its own frame; the frame only says where that part pivots. Axles, wheel size and paint come from
 * the look, while the frame's other joints are fixed constants or points on the motorcycle's
 * steering axis. Parts that meet across two models, such as chain, chain ring and sprocket, agree
 * only because their numbers match, so they have to be changed together.
 */
#include "content/art/BicycleArt.h"

#include "content/art/ArtMaterials.h"
#include "content/art/Palette.h"
#include "content/art/ProceduralMeshes.h"
#include "content/art/WheelArt.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"

namespace content {

using engine::Vector3;
using Placement = ModelBuilder::Placement;

namespace {

constexpr float kTubeRadius = 0.018f;
// The head tube's two ends, as OnSteeringAxis takes them. The top tube, down tube, stem and fork
// crown are all offset from these, so moving one end carries its neighbours along.
constexpr float kHeadBottom = 0.50f;
constexpr float kHeadTop = 0.66f;
constexpr float kCrankLength = 0.17f;
constexpr float kRimShare = 0.91f;
constexpr float kTyreWidth = 0.035f;
const Vector3 kSeatCluster{0.0f, 0.46f, -0.17f};
// Only y is read; the rack's x and z are set where its tubes are added.
const Vector3 kRackHeight{0.0f, 0.40f, 0.0f};

Vector3 BottomBracket(const TwoWheelerLook&) { return {0.0f, -0.06f, -0.03f}; }

Vector3 BarCentre(const TwoWheelerLook& look) {
    return MotorcycleArt::OnSteeringAxis(look, 0.78f) + Vector3(0.0f, 0.02f, -0.03f);
}

// A point on the bar `x` to the side of its centre. The bar sweeps back by 0.05 of the distance,
// and the absolute value keeps both sides alike: x = 0.33 and x = -0.33 both end 0.0165 behind the
// centre.
Vector3 OnBar(const TwoWheelerLook& look, float x) {
    return BarCentre(look) + Vector3(x, 0.0f, -0.05f * std::abs(x));
}

}  // namespace

ModelBuilder BicycleArt::Body(const TwoWheelerLook& look) {
    ModelBuilder body;
    const auto paint = ArtMaterials::Painted(look.paint);
    const auto chrome = ArtMaterials::Chrome();
    const Vector3 bracket = BottomBracket(look);
    const Vector3 rear{0.0f, 0.0f, look.rearAxle};
    body.AddTube(MotorcycleArt::OnSteeringAxis(look, kHeadBottom),
                 MotorcycleArt::OnSteeringAxis(look, kHeadTop), 0.022f, paint, 10);
    body.AddTube(kSeatCluster, MotorcycleArt::OnSteeringAxis(look, kHeadTop - 0.03f), kTubeRadius,
                 paint, 10);
    body.AddTube(bracket, MotorcycleArt::OnSteeringAxis(look, kHeadBottom + 0.02f), 0.022f, paint,
                 10);
    body.AddTube(bracket, kSeatCluster + Vector3(0, 0.02f, 0), kTubeRadius, paint, 10);
    // The quarter turn about z lays the cylinder's upright axis across the frame.
    body.Add(*ProceduralMeshes::Cylinder(0.028f, 0.09f, 12), paint,
             {.position = bracket, .rotation = engine::Euler(0, 0, 90)});
    // Both pairs of stays widen towards the axle to make room for the wheel: the lower ones go
    // from 0.03 off the centre line to 0.06, the upper ones from 0.02 to 0.06.
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 dropout = rear + Vector3(side * 0.06f, 0, 0);
        body.AddTube(bracket + Vector3(side * 0.03f, 0, 0), dropout, 0.011f, paint, 8);
        body.AddTube(kSeatCluster + Vector3(side * 0.02f, 0, 0), dropout, 0.01f, paint, 8);
        // The rack's struts down to the axle.
        body.AddTube(dropout + Vector3(side * 0.01f, 0, 0),
                     Vector3(side * 0.07f, kRackHeight.y, look.rearAxle - 0.05f), 0.006f, chrome, 6);
        body.AddTube(Vector3(side * 0.07f, kRackHeight.y, -0.18f),
                     Vector3(side * 0.07f, kRackHeight.y, look.rearAxle - 0.2f), 0.007f, chrome, 6);
    }
    // These rungs have fixed z positions, but the side rails end 0.2 behind the rear axle. The
    // rails reach the last rung only when the rear axle is at z = -0.4 or further back.
    for (float z : {-0.3f, -0.45f, -0.6f}) {
        body.AddTube({-0.07f, kRackHeight.y, z}, {0.07f, kRackHeight.y, z}, 0.005f, chrome, 6);
    }
    // Seat post and saddle.
    const Vector3 postTop = kSeatCluster + Vector3(0, 0.13f, -0.04f);
    body.AddTube(kSeatCluster, postTop, 0.013f, chrome, 10);
    const auto saddle = ArtMaterials::Plastic({0.12f, 0.09f, 0.07f, 1.0f});
    // The saddle is a wide rear and a narrow nose. Their centres are 0.12 apart in z, less than
    // half their summed lengths (0.15), so they overlap and read as one piece.
    body.Add(*ProceduralMeshes::RoundedBox({0.16f, 0.05f, 0.16f}, 0.024f, 2), saddle,
             {.position = postTop + Vector3(0, 0.03f, -0.03f)});
    body.Add(*ProceduralMeshes::RoundedBox({0.06f, 0.04f, 0.14f}, 0.018f, 2), saddle,
             {.position = postTop + Vector3(0, 0.03f, 0.09f)});
    // The chain on the right, from the chain ring to the sprocket.
    const auto chain = ArtMaterials::Metal({0.18f, 0.17f, 0.16f, 1.0f});
    // x = 0.07 is also where Crank puts the ring and Wheel the sprocket. The runs start 0.09 above
    // and below a ring of radius 0.095 and end at the sprocket's radius of 0.04. They belong to
    // the body and stay still, while the round ring and sprocket can turn between them.
    const Vector3 ring = bracket + Vector3(0.07f, 0, 0);
    const Vector3 sprocket = rear + Vector3(0.07f, 0, 0);
    body.AddBeam(ring + Vector3(0, 0.09f, 0), sprocket + Vector3(0, 0.04f, 0), {0.006f, 0.008f},
                 chain);
    body.AddBeam(ring - Vector3(0, 0.09f, 0), sprocket - Vector3(0, 0.04f, 0), {0.006f, 0.008f},
                 chain);
    return body;
}

ModelBuilder BicycleArt::Steering(const TwoWheelerLook& look) {
    ModelBuilder steering(MotorcycleArt::SteeringFrame(look));
    const auto metal = ArtMaterials::Metal(palette::kChrome);
    steering.AddBeam(MotorcycleArt::OnSteeringAxis(look, kHeadTop + 0.02f), BarCentre(look),
                     {0.03f, 0.03f}, metal);
    steering.AddTube(MotorcycleArt::OnSteeringAxis(look, kHeadTop),
                     MotorcycleArt::OnSteeringAxis(look, kHeadTop + 0.06f), 0.016f, metal, 10);
    for (float side : {-1.0f, 1.0f}) {
        // Each half is its own tube from the centre, because the sweep bends the bar there. The
        // grip starts at 0.25, before the tube ends at 0.26, so no gap shows.
        steering.AddTube(OnBar(look, 0.0f), OnBar(look, side * 0.26f), 0.011f, metal, 8);
        steering.AddTube(OnBar(look, side * 0.25f), OnBar(look, side * 0.33f), 0.016f,
                         ArtMaterials::Rubber(), 10);
    }
    return steering;
}

ModelBuilder BicycleArt::Lever(const TwoWheelerLook& look, float side) {
    // The frame sits exactly at the beam's inner end, so the lever swings about that end. Change
    // the two points together.
    ModelBuilder lever({.position = OnBar(look, side * 0.2f) + Vector3(0, 0, 0.02f)});
    lever.AddBeam(OnBar(look, side * 0.2f) + Vector3(0, 0, 0.02f),
                  OnBar(look, side * 0.3f) + Vector3(0, -0.01f, 0.06f), {0.012f, 0.006f},
                  ArtMaterials::Metal(palette::kChrome));
    return lever;
}

ModelBuilder BicycleArt::Fork(const TwoWheelerLook& look) {
    ModelBuilder fork(MotorcycleArt::ForkFrame(look));
    const auto paint = ArtMaterials::Painted(look.paint);
    const Vector3 axle{0, 0, look.frontAxle};
    const Vector3 crown = MotorcycleArt::OnSteeringAxis(look, kHeadBottom - 0.03f);
    for (float side : {-1.0f, 1.0f}) {
        fork.AddTube(axle + Vector3(side * 0.05f, 0, 0.02f), crown + Vector3(side * 0.05f, 0, 0),
                     0.012f, paint, 8);
    }
    fork.AddBeam(crown + Vector3(-0.07f, 0, 0), crown + Vector3(0.07f, 0, 0), {0.04f, 0.03f},
                 paint);
    fork.AddTube(axle + Vector3(-0.07f, 0, 0), axle + Vector3(0.07f, 0, 0), 0.008f,
                 ArtMaterials::Chrome(), 8);
    return fork;
}

Placement BicycleArt::CrankFrame(const TwoWheelerLook& look) {
    return {.position = BottomBracket(look)};
}

ModelBuilder BicycleArt::Crank(const TwoWheelerLook& look) {
    const Vector3 bracket = BottomBracket(look);
    ModelBuilder crank(CrankFrame(look));
    const auto metal = ArtMaterials::Metal(palette::kChrome);
    crank.Add(*ProceduralMeshes::Cylinder(0.095f, 0.006f, 24), metal,
              {.position = bracket + Vector3(0.07f, 0, 0), .rotation = engine::Euler(0, 0, 90)});
    // (0, -0.6, 0.8) has length 1, so the arm is exactly kCrankLength long. Multiplying by the
    // side sets the arms opposite each other: the right one points forward and down by (0, -0.102,
    // 0.136), the left one back and up.
    const Vector3 arm = Vector3(0.0f, -0.6f, 0.8f) * kCrankLength;
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 foot = bracket + Vector3(side * 0.085f, 0, 0) + arm * side;
        crank.AddBeam(bracket + Vector3(side * 0.085f, 0, 0), foot, {0.014f, 0.024f}, metal,
                      {1, 0, 0});
        // The pedals are part of the crank model, so they tilt with the arms as it turns.
        crank.Add(*ProceduralMeshes::BevelledBox({0.09f, 0.02f, 0.065f}, 0.006f),
                  ArtMaterials::Plastic(palette::kDarkPlastic),
                  {.position = foot + Vector3(side * 0.055f, 0, 0)});
    }
    return crank;
}

ModelBuilder BicycleArt::Wheel(const TwoWheelerLook& look, bool front) {
    const Vector3 axle{0, 0, front ? look.frontAxle : look.rearAxle};
    // The front wheel takes the fork's frame so that both are placed from the same pivot; the rear
    // wheel's frame is its own axle.
    ModelBuilder wheel(front ? MotorcycleArt::ForkFrame(look) : Placement{.position = axle});
    WheelArt::WireWheel(wheel, axle,
                        {.radius = look.wheelRadius, .width = kTyreWidth, .rimShare = kRimShare});
    if (!front) {
        wheel.Add(*ProceduralMeshes::Cylinder(0.04f, 0.008f, 16),
                  ArtMaterials::Metal(palette::kEngineGrey),
                  {.position = axle + Vector3(0.07f, 0, 0), .rotation = engine::Euler(0, 0, 90)});
    }
    return wheel;
}

}  // namespace content
