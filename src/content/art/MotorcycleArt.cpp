/*
 * Draws a motorcycle from simple shapes, one ModelBuilder for each part that moves apart from the
 * rest. The public functions turn a TwoWheelerLook into frames and builders: a frame function says
 * where a part turns or slides, and the builder function of that part starts from the same frame
 * but still places its shapes in the model's space. Points on the steering come from
 * OnSteeringAxis and OnBar, so clamps, bar, levers and lamp follow the rake and the front axle
 * together. The body's shapes are mostly fixed numbers that have to agree with each other across
 * the helpers. Nothing is kept between calls, so the builders can be asked for in any order.
 */
#include "content/art/MotorcycleArt.h"

#include "content/art/ArtMaterials.h"
#include "content/art/Palette.h"
#include "content/art/ProceduralMeshes.h"
#include "content/art/WheelArt.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"

#include <cmath>
#include <vector>

namespace content {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using Placement = ModelBuilder::Placement;

namespace {

// Where the steering's parts sit up the axis from the front axle, in metres.
constexpr float kTopClamp = 0.80f;
// Fork tubes, head tube and headlight are all measured from the two clamps, so moving either clamp
// moves what hangs on it.
constexpr float kBottomClamp = 0.60f;
// Half the distance between the fork legs: they stand at x = -0.085 and 0.085, 17 cm apart.
// Steering and ForkLegs share it so that the lower legs stay in line with the upper tubes.
constexpr float kForkSpread = 0.085f;
constexpr float kGripHalfWidth = 0.37f;
// Added in the model's own axes, not along the leaning steering axis: 6 cm straight up and 10 cm
// straight back from the top clamp.
const Vector3 kBarRise{0.0f, 0.06f, -0.10f};
const engine::Color kGold{0.80f, 0.58f, 0.16f, 1.0f};
const engine::Color kFrameGrey{0.22f, 0.22f, 0.24f, 1.0f};
const engine::Color kDial{0.55f, 0.80f, 0.95f, 1.0f};

// A positive turn about x tips a part's up forwards, as the cylinders in AddEngine show, so the
// rake is negated to lean back. The result has to match the direction OnSteeringAxis walks in, or
// parts turned by one would stand askew on points from the other.
Quaternion SteeringTurn(const TwoWheelerLook& look) { return engine::Euler(-look.rake, 0, 0); }

Vector3 BarCentre(const TwoWheelerLook& look) {
    return MotorcycleArt::OnSteeringAxis(look, kTopClamp) + kBarRise;
}

// A point on the bar `x` out from its middle: the bar sweeps back to the grips.
Vector3 OnBar(const TwoWheelerLook& look, float x) {
    // The share of the way to the grip's end: 0 in the middle, 1 at 0.37 m. It may pass 1, as for
    // a lever's tip at 0.38. The absolute value makes both sides mirror each other.
    const float out = std::abs(x) / kGripHalfWidth;
    // The rise grows evenly but the sweep with the square, so the bar is nearly straight in the
    // middle and bends back towards the ends. Half way out it has risen 1 cm and gone back 1.5 cm;
    // at the end it is 2 cm and 6 cm.
    return BarCentre(look) + Vector3(x, 0.02f * out, -0.06f * out * out);
}

// A flat panel drawn as an outline of (z, y) points in the model's side view,
// `thickness` across, centred on `x`.
void AddSidePanel(ModelBuilder& part, const std::vector<Vector2>& outline, float x,
                  float thickness, const std::shared_ptr<engine::Material>& material) {
    // The extrusion's x runs along the model's z, its depth across the model.
    part.Add(*ProceduralMeshes::ExtrudedProfile(outline, thickness), material,
             {.position = {x, 0.0f, 0.0f}, .rotation = engine::Euler(0, -90, 0)});
}

// The ball has no turn of its own, and AddPipe gives it the pipe's radius so that it fills the
// wedge left open between two flat tube ends.
void AddBall(ModelBuilder& part, Vector3 at, float radius,
             const std::shared_ptr<engine::Material>& material) {
    part.Add(*ProceduralMeshes::Sphere(radius, 6, 4), material, {.position = at});
}

// A bent pipe through the points, with a ball at each bend.
void AddPipe(ModelBuilder& part, const std::vector<Vector3>& points, float radius,
             const std::shared_ptr<engine::Material>& material) {
    // Comparing i + 1 with the size keeps an empty list from wrapping round below zero; fewer than
    // two points draw nothing. Balls go only on inner points, so the first and last ends stay flat
    // and need to be hidden in or against another shape.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        part.AddTube(points[i], points[i + 1], radius, material, 8);
        if (i > 0) {
            AddBall(part, points[i], radius, material);
        }
    }
}

void AddEngine(ModelBuilder& body) {
    const auto casing = ArtMaterials::Metal(palette::kEngineGrey);
    const auto dark = ArtMaterials::Metal(kFrameGrey);
    const auto chrome = ArtMaterials::Chrome();
    body.Add(*ProceduralMeshes::BevelledBox({0.30f, 0.20f, 0.40f}, 0.03f), casing,
             {.position = {0, -0.02f, 0.06f}});
    // The sump's top is at -0.105 and the casing's bottom at -0.12, so they overlap by 1.5 cm and
    // no gap shows between the bevels.
    body.Add(*ProceduralMeshes::BevelledBox({0.24f, 0.07f, 0.26f}, 0.02f), dark,
             {.position = {0, -0.14f, 0.08f}});
    // The cylinders lean forwards; fins ring the block under the head.
    const Quaternion lean = engine::Euler(25, 0, 0);
    // The centre of the leaning block. AddExhaust repeats this point and the 25 degree lean to
    // find the ports, so change both places together.
    const Vector3 block{0, 0.17f, 0.20f};
    const Vector3 up = lean * engine::Vectors::up;
    body.Add(*ProceduralMeshes::BevelledBox({0.34f, 0.20f, 0.17f}, 0.02f), dark,
             {.position = block, .rotation = lean});
    // Steps are measured along the leaning up, not the model's. The block reaches 0.10 either way,
    // so all four fins lie within it, and they stand out 1.5 cm at the sides and 1 cm at front and
    // back.
    for (float step : {-0.06f, -0.02f, 0.02f, 0.06f}) {
        body.Add(*ProceduralMeshes::Box({0.37f, 0.014f, 0.19f}), casing,
                 {.position = block + up * step, .rotation = lean});
    }
    // The head is 8 cm high and centred 0.14 up, so it starts at 0.10, just where the block ends.
    body.Add(*ProceduralMeshes::BevelledBox({0.34f, 0.08f, 0.17f}, 0.02f), casing,
             {.position = block + up * 0.14f, .rotation = lean});
    // The cover reaches from 0.175 to 0.225 up the lean and so sinks 5 mm into the head, which
    // ends at 0.18.
    body.Add(*ProceduralMeshes::BevelledBox({0.30f, 0.05f, 0.14f}, 0.02f), chrome,
             {.position = block + up * 0.20f, .rotation = lean});
    // Round covers over the alternator (left) and the clutch (right).
    const Quaternion acrossX = engine::Euler(0, 0, 90);
    // A cylinder stands upright until turned a quarter about z to lie across the bike. This one
    // spans x from -0.175 to -0.145, which buries its inner 5 mm in the casing's side at -0.15.
    body.Add(*ProceduralMeshes::Cylinder(0.08f, 0.03f, 16), chrome,
             {.position = {-0.16f, 0.0f, 0.16f}, .rotation = acrossX});
    body.Add(*ProceduralMeshes::Cylinder(0.085f, 0.03f, 16), chrome,
             {.position = {0.16f, -0.01f, -0.02f}, .rotation = acrossX});
    // Sprocket cover, left, and the radiator ahead of the cylinders.
    body.Add(*ProceduralMeshes::Box({0.03f, 0.10f, 0.12f}), dark,
             {.position = {-0.16f, 0.05f, -0.09f}});
    body.Add(*ProceduralMeshes::BevelledBox({0.36f, 0.26f, 0.04f}, 0.01f),
             ArtMaterials::Matte(palette::kPaintBlack),
             {.position = {0, 0.30f, 0.40f}, .rotation = engine::Euler(-12, 0, 0)});
}

void AddExhaust(ModelBuilder& body) {
    const auto chrome = ArtMaterials::Chrome();
    const Quaternion lean = engine::Euler(25, 0, 0);
    // Starts from the block's centre in AddEngine and goes 0.14 up the lean to the head's middle,
    // then 0.09 forwards, which is 5 mm past its front face. That puts the port near y 0.26 and z
    // 0.34.
    const Vector3 port = Vector3(0, 0.17f, 0.20f) + lean * Vector3(0, 0.14f, 0.09f);
    for (float x : {-0.12f, -0.04f, 0.04f, 0.12f}) {
        // Each pipe's x shrinks from point to point, so the four draw together as they go down and
        // back. The last points lie between x = 0.006 and 0.054, within the 2.8 cm radius of the
        // collector that starts at 0.03 and covers their ends.
        AddPipe(body,
                {port + Vector3(x, 0, 0), {x * 0.8f, 0.12f, 0.40f}, {x * 0.5f, -0.13f, 0.30f},
                 {0.03f + x * 0.2f, -0.17f, 0.04f}},
                0.018f, chrome);
    }
    AddPipe(body, {{0.03f, -0.17f, 0.04f}, {0.10f, -0.16f, -0.14f}, {0.15f, -0.08f, -0.24f}},
            0.028f, chrome);
    // The same point the collector ends on, so the silencer's wide front hides that pipe's flat
    // end.
    const Vector3 start{0.15f, -0.08f, -0.24f};
    const Vector3 end{0.19f, 0.12f, -0.60f};
    body.AddTube(start, end, 0.062f, ArtMaterials::Metal(palette::kEngineGrey), 14);
    const Vector3 along = engine::Normalized(end - start);
    // Each piece begins where the one before ends and is narrower: a 3 cm chrome cap, then a 5 mm
    // black disc that reads as the outlet's hole.
    body.AddTube(end, end + along * 0.03f, 0.05f, chrome, 14);
    body.AddTube(end + along * 0.03f, end + along * 0.035f, 0.03f,
                 ArtMaterials::Matte(palette::kPaintBlack), 10);
}

void AddFrame(ModelBuilder& body, const TwoWheelerLook& look) {
    const auto frame = ArtMaterials::Metal(kFrameGrey);
    const Vector3 head = MotorcycleArt::OnSteeringAxis(look, kBottomClamp + 0.02f);
    // The head tube belongs to the body and stays still while the clamps turn about it. It runs
    // from inside the bottom clamp to 0.78, just short of the top clamp's underside at 0.7825.
    body.AddTube(MotorcycleArt::OnSteeringAxis(look, kBottomClamp + 0.01f),
                 MotorcycleArt::OnSteeringAxis(look, kTopClamp - 0.02f), 0.034f, frame, 12);
    for (float side : {-1.0f, 1.0f}) {
        // Twin spars from the head round the engine to the swing arm's pivot.
        const Vector3 top = head + Vector3(side * 0.05f, 0.05f, -0.02f);
        // Both spar beams share this point, which closes the bend between them. The top end
        // follows the steering axis, while waist and pivot are fixed to suit the engine and the
        // swing arm.
        const Vector3 waist{side * 0.13f, 0.40f, 0.02f};
        const Vector3 pivot{side * 0.13f, 0.12f, -0.14f};
        body.AddBeam(top, waist, {0.04f, 0.09f}, frame);
        body.AddBeam(waist, pivot, {0.04f, 0.09f}, frame);
        // The subframe under the seat and the tail.
        body.AddTube(waist + Vector3(-side * 0.03f, 0.03f, -0.02f),
                     {side * 0.07f, 0.52f, -0.62f}, 0.016f, frame);
        body.AddTube(pivot + Vector3(-side * 0.02f, 0.04f, 0.0f), {side * 0.07f, 0.49f, -0.45f},
                     0.014f, frame);
        // Footpegs with their heel plates, the gear lever on the left, the brake pedal on the right.
        body.AddTube({side * 0.12f, 0.03f, -0.10f}, {side * 0.23f, 0.03f, -0.10f}, 0.013f,
                     ArtMaterials::Rubber());
        body.Add(*ProceduralMeshes::Box({0.01f, 0.14f, 0.09f}),
                 ArtMaterials::Metal(palette::kChrome),
                 {.position = {side * 0.145f, 0.09f, -0.13f}, .rotation = engine::Euler(-15, 0, 0)});
        // One mirrored shape serves as both gear lever and brake pedal, so a change here alters
        // both sides.
        body.AddBeam({side * 0.17f, 0.05f, -0.08f}, {side * 0.18f, 0.03f, 0.06f}, {0.015f, 0.012f},
                     ArtMaterials::Metal(palette::kChrome));
        // Pillion pegs.
        body.AddTube({side * 0.11f, 0.11f, -0.36f}, {side * 0.20f, 0.11f, -0.36f}, 0.011f,
                     ArtMaterials::Rubber());
    }
    // Airbox between the spars and the mono-shock behind the engine.
    body.Add(*ProceduralMeshes::BevelledBox({0.22f, 0.14f, 0.30f}, 0.03f),
             ArtMaterials::Plastic(palette::kDarkPlastic), {.position = {0, 0.45f, 0.04f}});
    // The red tube is the spring, and the thinner chrome rod runs through it and shows 2 cm below
    // and 3 cm above. Both are in the body's mesh, so they stay put when the swing arm turns.
    body.AddTube({0, 0.12f, -0.24f}, {0, 0.44f, -0.20f}, 0.028f,
                 ArtMaterials::Painted(palette::kSignalRed), 10);
    body.AddTube({0, 0.10f, -0.24f}, {0, 0.47f, -0.20f}, 0.016f, ArtMaterials::Chrome());
}

void AddTankAndSeat(ModelBuilder& body, const std::shared_ptr<engine::Material>& paint) {
    body.Add(*ProceduralMeshes::RoundedBox({0.36f, 0.22f, 0.32f}, 0.09f, 2), paint,
             {.position = {0, 0.64f, 0.22f}, .rotation = engine::Euler(-6, 0, 0)});
    body.Add(*ProceduralMeshes::RoundedBox({0.29f, 0.18f, 0.28f}, 0.08f, 2), paint,
             {.position = {0, 0.62f, 0.0f}, .rotation = engine::Euler(-3, 0, 0)});
    // The tank's top is about 0.64 + 0.11 = 0.75 high here, so the filler cap, 1.2 cm thick and
    // tilted like the tank, is partly sunk in it.
    body.Add(*ProceduralMeshes::Cylinder(0.035f, 0.012f, 12), ArtMaterials::Chrome(),
             {.position = {0, 0.752f, 0.20f}, .rotation = engine::Euler(-6, 0, 0)});
    // Knee pads, and the shrouds beside the radiator.
    for (float side : {-1.0f, 1.0f}) {
        // The rear half of the tank is 0.29 wide, so its side lies at 0.145 and half the pad's
        // thickness, 6 mm, stands out.
        body.Add(*ProceduralMeshes::Box({0.012f, 0.08f, 0.13f}),
                 ArtMaterials::Rubber(), {.position = {side * 0.145f, 0.60f, -0.02f}});
        // The shroud's inner face is at 0.19 - 0.01 = 0.18, exactly the radiator's half width, so
        // the two meet without a gap.
        AddSidePanel(body, {{0.30f, 0.56f}, {0.50f, 0.58f}, {0.46f, 0.30f}, {0.33f, 0.35f}},
                     side * 0.19f, 0.02f, paint);
        AddSidePanel(body, {{-0.10f, 0.52f}, {-0.46f, 0.58f}, {-0.40f, 0.43f}, {-0.16f, 0.36f}},
                     side * 0.125f, 0.02f, paint);
    }
    const auto seat = ArtMaterials::Plastic({0.08f, 0.08f, 0.09f, 1.0f});
    body.Add(*ProceduralMeshes::RoundedBox({0.27f, 0.08f, 0.40f}, 0.035f, 2), seat,
             {.position = {0, 0.57f, -0.27f}, .rotation = engine::Euler(5, 0, 0)});
    // The pillion seat's top is about 5.5 cm above the rider's. The positive tilt of both raises
    // their rear edges.
    body.Add(*ProceduralMeshes::RoundedBox({0.22f, 0.07f, 0.20f}, 0.03f, 2), seat,
             {.position = {0, 0.63f, -0.53f}, .rotation = engine::Euler(8, 0, 0)});
}

}  // namespace

// With the default rake of 24 degrees and the axle at 0.72, the top clamp at 0.80 lands at about y
// 0.73 and z 0.39. The rake has to become radians first, as the standard sine and cosine expect
// them.
Vector3 MotorcycleArt::OnSteeringAxis(const TwoWheelerLook& look, float along) {
    const float lean = look.rake * engine::Mathf::Deg2Rad;
    return {0.0f, std::cos(lean) * along, look.frontAxle - std::sin(lean) * along};
}

// Steering, HeadlightLens and Instruments all start from this frame, so one turn about its up
// carries the three of them together.
Placement MotorcycleArt::SteeringFrame(const TwoWheelerLook& look) {
    return {.position = OnSteeringAxis(look, kTopClamp), .rotation = SteeringTurn(look)};
}

// Shared by the fork legs and the front wheel. The lean is a turn about x and leaves x itself
// alone, so the wheel's axle still runs straight across.
Placement MotorcycleArt::ForkFrame(const TwoWheelerLook& look) {
    return {.position = {0, 0, look.frontAxle}, .rotation = SteeringTurn(look)};
}

// The pivot keeps 0.55 m ahead of the rear axle: -0.7 + 0.55 = -0.15 by default. The spars in
// AddFrame end at a fixed z of -0.14, so a different rear axle calls for a look at those too.
Placement MotorcycleArt::SwingArmFrame(const TwoWheelerLook& look) {
    return {.position = {0, 0.09f, look.rearAxle + 0.55f}};
}

Placement MotorcycleArt::RearAxleFrame(const TwoWheelerLook& look) {
    return {.position = {0, 0, look.rearAxle}};
}

// Fixed whatever the look, because the subframe it sits on ends at a fixed z of -0.62 in AddFrame.
Placement MotorcycleArt::TailFrame(const TwoWheelerLook&) {
    return {.position = {0, 0.60f, -0.62f}};
}

// The body has no frame of its own and is drawn straight in the model's space. The tank goes in
// first, so the paint is the first material handed over, as MotorcycleArt.h promises.
ModelBuilder MotorcycleArt::Body(const TwoWheelerLook& look) {
    ModelBuilder body;
    const auto paint = ArtMaterials::Painted(look.paint);
    AddTankAndSeat(body, paint);
    AddEngine(body);
    AddExhaust(body);
    AddFrame(body, look);
    return body;
}

ModelBuilder MotorcycleArt::Steering(const TwoWheelerLook& look) {
    ModelBuilder steering(SteeringFrame(look));
    const Quaternion turn = SteeringTurn(look);
    const auto clamp = ArtMaterials::Metal(palette::kChrome);
    const auto chrome = ArtMaterials::Chrome();
    steering.Add(*ProceduralMeshes::BevelledBox({0.25f, 0.035f, 0.10f}, 0.012f), clamp,
                 {.position = OnSteeringAxis(look, kTopClamp), .rotation = turn});
    steering.Add(*ProceduralMeshes::BevelledBox({0.23f, 0.04f, 0.08f}, 0.012f), clamp,
                 {.position = OnSteeringAxis(look, kBottomClamp), .rotation = turn});
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 across{side * kForkSpread, 0, 0};
        // The upper tubes start at 0.30 up the axis and the lower legs end at 0.36. This 6 cm
        // overlap is what the fork can extend beyond the drawn position before a gap opens, and
        // the thinner tube runs inside the leg.
        steering.AddTube(OnSteeringAxis(look, 0.30f) + across,
                         OnSteeringAxis(look, kTopClamp + 0.03f) + across, 0.024f, chrome, 12);
        // Risers, the bar out to the grip, and the grip.
        const Vector3 riser = OnBar(look, side * 0.05f);
        steering.AddTube(OnSteeringAxis(look, kTopClamp) + Vector3(side * 0.05f, 0, -0.02f),
                         riser, 0.014f, clamp);
        // Each half of the bar is one straight tube from the middle, so the curve of OnBar is met
        // only at the ends. The grip starts 1 cm before the bar stops, which covers the joint.
        steering.AddTube(OnBar(look, 0.0f), OnBar(look, side * 0.27f), 0.011f,
                         ArtMaterials::Metal(palette::kPaintBlack), 8);
        steering.AddTube(OnBar(look, side * 0.26f), OnBar(look, side * kGripHalfWidth), 0.017f,
                         ArtMaterials::Rubber(), 10);
        steering.AddTube(OnBar(look, side * kGripHalfWidth),
                         OnBar(look, side * (kGripHalfWidth + 0.01f)), 0.019f, clamp, 10);
        // The lever's perch and its master cylinder or cable box.
        steering.Add(*ProceduralMeshes::Box({0.04f, 0.03f, 0.035f}),
                     ArtMaterials::Metal(palette::kPaintBlack),
                     {.position = OnBar(look, side * 0.23f) + Vector3(0, 0.01f, 0.02f)});
        // Mirrors on stalks, their glass facing the rider.
        const Vector3 stalkFoot = OnBar(look, side * 0.22f) + Vector3(0, 0.01f, 0);
        const Vector3 head = stalkFoot + Vector3(side * 0.08f, 0.15f, 0.03f);
        steering.AddTube(stalkFoot, head, 0.006f, chrome, 6);
        // The yaw changes sign with the side, so both mirrors turn inwards towards the rider.
        steering.Add(*ProceduralMeshes::BevelledBox({0.12f, 0.065f, 0.025f}, 0.01f),
                     ArtMaterials::Plastic(palette::kPaintBlack),
                     {.position = head + Vector3(side * 0.03f, 0.02f, 0.0f),
                      .rotation = engine::Euler(0, side * 10.0f, 0)});
        // The housing is 2.5 cm deep, so its rear face is 0.0125 back. Glass of 4 mm centred at
        // 0.013 stands about 2.5 mm proud of it instead of vanishing inside.
        steering.Add(*ProceduralMeshes::Box({0.105f, 0.05f, 0.004f}), ArtMaterials::Glass(),
                     {.position = head + Vector3(side * 0.03f, 0.02f, -0.013f),
                      .rotation = engine::Euler(0, side * 10.0f, 0)});
    }
    // The round headlight's shell, the fly screen above it and the front indicators.
    const Vector3 lamp = OnSteeringAxis(look, kBottomClamp + 0.02f) + Vector3(0, 0, 0.14f);
    // The outline gives radius and height, and the turn of 95 degrees lays the height axis
    // forwards and 5 degrees down. HeadlightLens repeats the lamp's position and turn, so all of
    // these must change together.
    steering.Add(*ProceduralMeshes::Lathe({{0.0f, -0.06f},
                                           {0.05f, -0.055f},
                                           {0.085f, -0.02f},
                                           {0.09f, 0.03f},
                                           {0.09f, 0.03f},
                                           {0.078f, 0.03f}},
                                          20),
                 ArtMaterials::Metal(palette::kPaintBlack),
                 {.position = lamp, .rotation = engine::Euler(95, 0, 0)});
    steering.Add(*ProceduralMeshes::BevelledBox({0.22f, 0.16f, 0.012f}, 0.005f),
                 ArtMaterials::Painted(look.paint),
                 {.position = lamp + Vector3(0, 0.13f, -0.03f), .rotation = engine::Euler(-30, 0, 0)});
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 stalk = lamp + Vector3(side * 0.10f, 0.03f, -0.05f);
        steering.AddTube(stalk, stalk + Vector3(side * 0.05f, 0, 0), 0.006f,
                         ArtMaterials::Plastic(palette::kPaintBlack), 6);
        // The box's inner side is at 0.065 - 0.0175 = 0.0475, so it takes in the last 2.5 mm of
        // the 5 cm stalk.
        steering.Add(*ProceduralMeshes::Box({0.035f, 0.022f, 0.03f}),
                     ArtMaterials::Plastic(palette::kIndicator),
                     {.position = stalk + Vector3(side * 0.065f, 0, 0)});
    }
    return steering;
}

// Uses the same 0.23 as the lever's perch in Steering, so the pivot stays just ahead of it. The
// side is -1 for left or 1 for right. Unlike the steering's frame, this one does not lean.
Placement MotorcycleArt::LeverFrame(const TwoWheelerLook& look, float side) {
    return {.position = OnBar(look, side * 0.23f) + Vector3(0, 0.0f, 0.045f)};
}

ModelBuilder MotorcycleArt::Lever(const TwoWheelerLook& look, float side) {
    const Placement frame = LeverFrame(look, side);
    ModelBuilder lever(frame);
    const Vector3 tip = OnBar(look, side * 0.38f) + Vector3(0, -0.01f, 0.06f);
    // The beam starts at the frame's own position, so turning the part swings the tip and leaves
    // the inner end in place.
    lever.AddBeam(frame.position, tip, {0.016f, 0.008f}, ArtMaterials::Metal(palette::kChrome));
    return lever;
}

ModelBuilder MotorcycleArt::HeadlightLens(const TwoWheelerLook& look) {
    const Vector3 lamp = OnSteeringAxis(look, kBottomClamp + 0.02f) + Vector3(0, 0, 0.14f);
    ModelBuilder lens(SteeringFrame(look));
    // The lens begins at the shell's inner rim radius of 0.078, but at height 0.025 against the
    // rim's 0.03, so its edge is tucked 5 mm inside. Its middle bulges to 0.05, 2 cm beyond the
    // rim.
    lens.Add(*ProceduralMeshes::Lathe({{0.078f, 0.025f}, {0.05f, 0.045f}, {0.0f, 0.05f}}, 20),
             ArtMaterials::Lamp(palette::kHeadlamp),
             {.position = lamp, .rotation = engine::Euler(95, 0, 0)});
    return lens;
}

ModelBuilder MotorcycleArt::Instruments(const TwoWheelerLook& look) {
    ModelBuilder dash(SteeringFrame(look));
    const Vector3 at = OnSteeringAxis(look, kTopClamp) + Vector3(0, 0.07f, 0.03f);
    const Quaternion facing = engine::Euler(-55, 0, 0);
    dash.Add(*ProceduralMeshes::BevelledBox({0.17f, 0.08f, 0.05f}, 0.015f),
             ArtMaterials::Plastic(palette::kDarkPlastic), {.position = at, .rotation = facing});
    // The offset is turned along with the housing, so the screen stays on that face at any tilt.
    // At 0.026 out with 4 mm thickness it stands 3 mm above the face at 0.025.
    dash.Add(*ProceduralMeshes::Box({0.13f, 0.05f, 0.004f}), ArtMaterials::Lamp(kDial),
             {.position = at + facing * Vector3(0, 0, -0.026f), .rotation = facing});
    return dash;
}

ModelBuilder MotorcycleArt::ForkLegs(const TwoWheelerLook& look) {
    ModelBuilder fork(ForkFrame(look));
    const Quaternion turn = SteeringTurn(look);
    const Vector3 axle{0, 0, look.frontAxle};
    // The direction the legs slide in, the same as the up of ForkFrame. The legs run along it from
    // 3 cm below the axle, which encloses the axle tube.
    const Vector3 axis = turn * engine::Vectors::up;
    const auto legs = ArtMaterials::Metal(palette::kPaintBlack);
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 across{side * kForkSpread, 0, 0};
        fork.AddTube(axle + across - axis * 0.03f, axle + across + axis * 0.36f, 0.033f, legs, 12);
        // The brake caliper behind the leg, on the disc.
        fork.Add(*ProceduralMeshes::BevelledBox({0.035f, 0.10f, 0.05f}, 0.01f),
                 ArtMaterials::Metal(kGold),
                 {.position = axle + Vector3(side * 0.075f, 0.11f, -0.10f),
                  .rotation = engine::Euler(-40, 0, 0)});
    }
    fork.AddTube(axle + Vector3(-0.11f, 0, 0), axle + Vector3(0.11f, 0, 0), 0.015f,
                 ArtMaterials::Chrome());
    // The mudguard: a curved strip over the tyre from behind the fork to ahead of it.
    const auto paint = ArtMaterials::Painted(look.paint);
    // The wheel's radius reaches the ground, so this leaves 3.5 cm to the tyre. The pieces are
    // flat, and their middles come about 5 mm nearer than their ends.
    const float radius = look.wheelRadius + 0.035f;
    constexpr int kPieces = 5;
    const float from = 30.0f * engine::Mathf::Deg2Rad;
    const float to = 125.0f * engine::Mathf::Deg2Rad;
    const auto point = [&](float angle) {
        // Angle 0 points forwards and 90 degrees straight up, so the strip starts low in front at
        // 30 and ends behind the top at 125.
        return axle + Vector3(0, std::sin(angle), std::cos(angle)) * radius;
    };
    for (int i = 0; i < kPieces; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / kPieces;
        const float b = from + (to - from) * static_cast<float>(i + 1) / kPieces;
        // Points from the axle out through the piece's middle. Given as the beam's up, it makes
        // the 1 cm side the thickness over the tyre and the 13 cm side the width. Each of the five
        // pieces covers 19 degrees and ends on the angle where the next begins.
        const Vector3 radial = engine::Normalized((point(a) + point(b)) * 0.5f - axle);
        fork.AddBeam(point(a), point(b), {0.13f, 0.01f}, paint, radial);
    }
    return fork;
}

ModelBuilder MotorcycleArt::SwingArm(const TwoWheelerLook& look) {
    const Placement frame = SwingArmFrame(look);
    ModelBuilder arm(frame);
    const auto metal = ArtMaterials::Metal({0.55f, 0.56f, 0.58f, 1.0f});
    const Vector3 axle{0, 0, look.rearAxle};
    for (float side : {-1.0f, 1.0f}) {
        arm.AddBeam(frame.position + Vector3(side * 0.11f, 0, 0.02f),
                    axle + Vector3(side * 0.11f, 0, -0.03f), {0.035f, 0.075f}, metal);
    }
    // The pivot tube is 0.27 long and reaches x = 0.135, a little past the arms' outer faces at
    // 0.1275.
    arm.Add(*ProceduralMeshes::Cylinder(0.028f, 0.27f, 12), metal,
            {.position = frame.position, .rotation = engine::Euler(0, 0, 90)});
    arm.AddBeam(frame.position + Vector3(-0.11f, 0.0f, -0.12f),
                frame.position + Vector3(0.11f, 0.0f, -0.12f), {0.05f, 0.05f}, metal);
    arm.AddTube(axle + Vector3(-0.13f, 0, 0), axle + Vector3(0.13f, 0, 0), 0.014f,
                ArtMaterials::Chrome());
    // The chain on the left, from the gearbox sprocket round the wheel's.
    const auto chain = ArtMaterials::Metal({0.18f, 0.17f, 0.16f, 1.0f});
    // By default z is -0.15 + 0.06 = -0.09, level with the sprocket cover in AddEngine. It is
    // measured from the pivot, so it follows the rear axle while the cover does not.
    const Vector3 front{-0.085f, 0.04f, frame.position.z + 0.06f};
    const Vector3 rear = axle + Vector3(-0.085f, 0, 0);
    // About 10.5 cm for the default wheel: 0.31 * 0.68 * 0.5. The two chain runs are straight
    // beams from the top and bottom of the front sprocket to this far above and below the axle.
    const float rearRadius = look.wheelRadius * 0.68f * 0.5f;
    arm.AddBeam(front + Vector3(0, 0.045f, 0), rear + Vector3(0, rearRadius, 0), {0.012f, 0.014f},
                chain);
    arm.AddBeam(front - Vector3(0, 0.045f, 0), rear - Vector3(0, rearRadius, 0), {0.012f, 0.014f},
                chain);
    arm.Add(*ProceduralMeshes::Cylinder(0.05f, 0.02f, 14), chain,
            {.position = front, .rotation = engine::Euler(0, 0, 90)});
    // The chain guard keeps 3 cm above the upper run's end heights, and stops 12 cm ahead of the
    // axle.
    arm.AddBeam(front + Vector3(0, 0.075f, -0.02f), rear + Vector3(0, rearRadius + 0.03f, 0.12f),
                {0.03f, 0.006f}, ArtMaterials::Plastic(palette::kDarkPlastic));
    arm.Add(*ProceduralMeshes::BevelledBox({0.035f, 0.09f, 0.05f}, 0.01f),
            ArtMaterials::Metal(kGold),
            {.position = axle + Vector3(0.075f, 0.12f, 0.06f), .rotation = engine::Euler(30, 0, 0)});
    return arm;
}

ModelBuilder MotorcycleArt::Tail(const TwoWheelerLook& look) {
    ModelBuilder tail(TailFrame(look));
    // The side view's outline is made 0.20 thick and centred on x = 0, so one panel forms the
    // whole cowl.
    AddSidePanel(tail,
                 {{-0.42f, 0.58f}, {-0.86f, 0.70f}, {-0.88f, 0.655f}, {-0.72f, 0.53f},
                  {-0.44f, 0.50f}},
                 0.0f, 0.20f, ArtMaterials::Painted(look.paint));
    const auto dark = ArtMaterials::Plastic(palette::kDarkPlastic);
    tail.AddBeam({0, 0.55f, -0.74f}, {0, 0.40f, -0.86f}, {0.10f, 0.012f}, dark);
    const Quaternion plateTilt = engine::Euler(-12, 0, 0);
    tail.Add(*ProceduralMeshes::Box({0.21f, 0.14f, 0.006f}), dark,
             {.position = {0, 0.36f, -0.872f}, .rotation = plateTilt});
    // The white plate is 1 cm smaller all round, which leaves a dark border. Its outer face lies
    // about 4 mm behind the dark one, so the two do not flicker over the same depth.
    tail.Add(*ProceduralMeshes::Box({0.19f, 0.12f, 0.004f}), ArtMaterials::Matte(palette::kPaintWhite),
             {.position = {0, 0.36f, -0.877f}, .rotation = plateTilt});
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 stalk{side * 0.05f, 0.47f, -0.80f};
        tail.AddTube(stalk, stalk + Vector3(side * 0.07f, 0, 0), 0.006f, dark, 6);
        tail.Add(*ProceduralMeshes::Box({0.035f, 0.022f, 0.03f}),
                 ArtMaterials::Plastic(palette::kIndicator),
                 {.position = stalk + Vector3(side * 0.085f, 0, 0)});
    }
    return tail;
}

// Uses the tail's frame, so the lamp and the cowl stay together when both are placed alike. It
// sits at the cowl's rear edge, between the outline points at z -0.86 and -0.88.
ModelBuilder MotorcycleArt::TailLamp(const TwoWheelerLook& look) {
    ModelBuilder lamp(TailFrame(look));
    lamp.Add(*ProceduralMeshes::Box({0.13f, 0.04f, 0.02f}),
             ArtMaterials::Lamp(palette::kTailLamp),
             {.position = {0, 0.672f, -0.872f}, .rotation = engine::Euler(-60, 0, 0)});
    return lamp;
}

ModelBuilder MotorcycleArt::FrontWheel(const TwoWheelerLook& look) {
    ModelBuilder wheel(ForkFrame(look));
    // The centre is given in the model's space and equals the frame's position, so the wheel spins
    // about its own middle. Any other centre would make it wobble.
    WheelArt::CastMotorcycleWheel(wheel, {0, 0, look.frontAxle},
                                  {.radius = look.wheelRadius, .width = 0.12f}, 5, true, false);
    return wheel;
}

ModelBuilder MotorcycleArt::RearWheel(const TwoWheelerLook& look) {
    ModelBuilder wheel(RearAxleFrame(look));
    // At 0.17 wide the wheel reaches 0.085 to each side, and the swing arm's inner faces are at
    // 0.0925, which leaves 7.5 mm. A wider wheel needs the arms moved out.
    WheelArt::CastMotorcycleWheel(wheel, {0, 0, look.rearAxle},
                                  {.radius = look.wheelRadius, .width = 0.17f}, 5, false, true);
    return wheel;
}

}  // namespace content
