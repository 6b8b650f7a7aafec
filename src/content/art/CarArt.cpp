/*
 * Builds a hatchback as a fixed body plus doors, lamps, steering wheel, needles and wheels that
 * each have their own model. Side views are written as (z, height above the road) outlines, which
 * AddSideShape raises by the look's ground and extrudes across the car. Body joins the painted
 * shells, glass, trim and interior into one model. Except for the wheel, which is built round the
 * origin, the separate parts are given in car space with a frame at their pivot. Heights are
 * measured from the road, so each helper has to add the ground exactly once.
 */
#include "content/art/CarArt.h"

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

constexpr float kHalfWidth = 0.88f;
constexpr float kCabinHalfWidth = 0.76f;
constexpr float kArchRadius = 0.41f;
// Heights above the road.
constexpr float kSill = 0.20f;
constexpr float kBelt = 0.96f;
constexpr float kRoof = 1.52f;
// The door has to fit between the wheel arches. With the default axles the rear arch ends near z =
// -0.89 and the front one begins near z = 0.93.
constexpr float kDoorFront = 0.80f;
constexpr float kDoorBack = -0.45f;
constexpr int kArchSteps = 8;
const Vector3 kSteeringWheel{-0.37f, 1.04f, 0.40f};
// A direction, not a position: it points from the dashboard up and back towards the driver. It is
// only roughly of unit length, so SteeringWheel normalises it.
const Vector3 kColumn{0.0f, 0.45f, -0.89f};
const Vector3 kCluster{-0.37f, 1.08f, 0.62f};

// An extruded side-view outline of (z, height above the road) points across `halfWidth`.
void AddSideShape(ModelBuilder& part, const CarLook& look, const std::vector<Vector2>& outline,
                  float halfWidth, float centreX, const std::shared_ptr<engine::Material>& material) {
    std::vector<Vector2> raised;
    for (const Vector2& point : outline) {
        // With the default ground of -0.43, a belt height of 0.96 ends up at y = 0.53.
        raised.push_back({point.x, point.y + look.ground});
    }
    // The turn about y lays the outline's x along the car's z, leaving the extrusion to run from
    // side to side, centred on `centreX`.
    part.Add(*ProceduralMeshes::ExtrudedProfile(raised, halfWidth * 2.0f), material,
             {.position = {centreX, 0.0f, 0.0f}, .rotation = engine::Euler(0, -90, 0)});
}

// The points of a wheel arch over the axle at `z`, from behind it to ahead of it.
std::vector<Vector2> Arch(const CarLook& look, float z) {
    const float centre = look.wheelRadius * 0.95f;
    // The angle at which the arch circle meets the sill. For a wheel radius of 0.33 the centre is
    // at 0.3135, so the angle is asin(-0.1135 / 0.41), about -16 degrees. The sill must lie within
    // kArchRadius of the centre, or asin has no result; that allows wheel radii up to about 0.64.
    const float start = std::asin((kSill - centre) / kArchRadius);
    std::vector<Vector2> points;
    for (int i = 0; i <= kArchSteps; ++i) {
        // Runs from 180 - start down to start, here from 196 to -16 degrees. Both end points
        // therefore land on the sill, about 0.39 behind and ahead of the axle.
        const float angle = engine::Mathf::PI - start -
                            (engine::Mathf::PI - 2.0f * start) * static_cast<float>(i) / kArchSteps;
        points.push_back({z + kArchRadius * std::cos(angle), centre + kArchRadius * std::sin(angle)});
    }
    return points;
}

// The outline goes once round the car: up the nose, back over the bonnet and belt, down the tail,
// then forward along the sill. The arches are appended rear first because each runs from back to
// front; swapping them would make the outline cross itself. The same happens if an arch passes the
// end of the sill, so with the default wheel the front axle has to stay behind about z = 1.5.
std::vector<Vector2> LowerBodyOutline(const CarLook& look) {
    std::vector<Vector2> outline{{1.90f, kSill}, {2.02f, 0.28f}, {2.05f, 0.50f}, {1.99f, 0.72f},
                                 {1.45f, 0.86f}, {0.85f, kBelt}, {-1.75f, kBelt + 0.02f},
                                 {-1.99f, 0.94f}, {-2.05f, 0.50f}, {-1.99f, kSill}};
    for (float axle : {look.rearAxle, look.frontAxle}) {
        const std::vector<Vector2> arch = Arch(look, axle);
        outline.insert(outline.end(), arch.begin(), arch.end());
    }
    return outline;
}

// A pane of glass on a slope from `from` to `to` (heights above the road), facing `outwards`.
void AddPane(ModelBuilder& part, const CarLook& look, Vector3 from, Vector3 to, float width,
             Vector3 outwards) {
    const Vector3 lift{0.0f, look.ground, 0.0f};
    // The beam is 0.01 thick and its centre moves out by 0.006, so its inner face sits 0.001 clear
    // of the given line.
    part.AddBeam(from + lift + outwards * 0.006f, to + lift + outwards * 0.006f, {width, 0.01f},
                 ArtMaterials::Glass(), outwards);
}

void AddGlass(ModelBuilder& body, const CarLook& look) {
    // The outward direction is the pane's slope turned by a right angle: the windscreen rises 0.48
    // while going back 0.70, which gives (0, 0.70, 0.48). It has to be updated when the end points
    // move.
    AddPane(body, look, {0, 0.99f, 0.80f}, {0, 1.47f, 0.10f}, 1.38f,
            engine::Normalized(Vector3(0, 0.70f, 0.48f)));
    AddPane(body, look, {0, 1.47f, -1.50f}, {0, 1.03f, -1.86f}, 1.30f,
            engine::Normalized(Vector3(0, 0.36f, -0.45f)));
    // Half of each 0.01 thick pane stands out from the cabin's side. The gap between z = -0.40 and
    // -0.50 leaves a painted pillar, centred on the door's rear edge at -0.45.
    for (float side : {-1.0f, 1.0f}) {
        AddSideShape(body, look, {{0.74f, 1.0f}, {0.12f, 1.45f}, {-0.40f, 1.47f}, {-0.40f, 1.0f}},
                     0.005f, side * kCabinHalfWidth, ArtMaterials::Glass());
        AddSideShape(body, look,
                     {{-0.50f, 1.0f}, {-0.50f, 1.47f}, {-1.40f, 1.48f}, {-1.76f, 1.02f}}, 0.005f,
                     side * kCabinHalfWidth, ArtMaterials::Glass());
    }
}

void AddTrim(ModelBuilder& body, const CarLook& look) {
    const auto trim = ArtMaterials::Plastic(palette::kDarkPlastic);
    const float g = look.ground;
    for (float end : {1.0f, -1.0f}) {
        body.Add(*ProceduralMeshes::BevelledBox({1.78f, 0.20f, 0.16f}, 0.05f), trim,
                 {.position = {0, g + 0.34f, end * 1.99f}});
    }
    body.Add(*ProceduralMeshes::BevelledBox({0.90f, 0.13f, 0.03f}, 0.01f),
             ArtMaterials::Matte(palette::kPaintBlack), {.position = {0, g + 0.60f, 2.035f}});
    const auto plate = ArtMaterials::Matte(palette::kPaintWhite);
    // The front plate rests on the bumper, whose front face is at 1.99 + 0.08 = 2.07. The rear
    // plate sits above its bumper, on the tail itself.
    body.Add(*ProceduralMeshes::Box({0.50f, 0.11f, 0.01f}), plate, {.position = {0, g + 0.36f, 2.075f}});
    body.Add(*ProceduralMeshes::Box({0.50f, 0.11f, 0.01f}), plate, {.position = {0, g + 0.66f, -2.045f}});
    // Flared lips round the arches.
    for (float axle : {look.rearAxle, look.frontAxle}) {
        const std::vector<Vector2> arch = Arch(look, axle);
        for (float side : {-1.0f, 1.0f}) {
            for (size_t i = 0; i + 1 < arch.size(); ++i) {
                const Vector3 a{side * (kHalfWidth + 0.01f), g + arch[i].y, arch[i].x};
                const Vector3 b{side * (kHalfWidth + 0.01f), g + arch[i + 1].y, arch[i + 1].x};
                // Twice the vector from the arch's centre to the middle of this segment, which
                // turns each lip piece to face away from the wheel. The centre's height must use
                // the same 0.95 factor as Arch. The ground is left out because both points are
                // still measured from the road.
                const Vector2 out = arch[i] + arch[i + 1] - Vector2(2.0f * axle, 2.0f * look.wheelRadius * 0.95f);
                body.AddBeam(a, b, {0.045f, 0.025f}, trim, engine::Normalized(Vector3(0, out.y, out.x)));
            }
        }
    }
    // Door mirrors.
    for (float side : {-1.0f, 1.0f}) {
        body.Add(*ProceduralMeshes::BevelledBox({0.10f, 0.10f, 0.16f}, 0.03f), trim,
                 {.position = {side * 0.93f, g + 1.04f, 0.70f}});
        // The housing's rear face is at 0.70 - 0.08 = 0.62, so the glass at 0.617 shows just
        // behind it.
        body.Add(*ProceduralMeshes::Box({0.08f, 0.08f, 0.005f}), ArtMaterials::Glass(),
                 {.position = {side * 0.935f, g + 1.04f, 0.617f}});
    }
}

void AddInterior(ModelBuilder& body, const CarLook& look) {
    const auto cloth = ArtMaterials::Matte({0.16f, 0.16f, 0.18f, 1.0f});
    const auto dash = ArtMaterials::Plastic(palette::kDarkPlastic);
    const float g = look.ground;
    for (float x : {-0.37f, 0.37f}) {
        body.Add(*ProceduralMeshes::BevelledBox({0.46f, 0.14f, 0.48f}, 0.04f), cloth,
                 {.position = {x, g + 0.66f, -0.15f}});
        body.Add(*ProceduralMeshes::BevelledBox({0.46f, 0.62f, 0.12f}, 0.04f), cloth,
                 {.position = {x, g + 1.02f, -0.44f}, .rotation = engine::Euler(-12, 0, 0)});
    }
    body.Add(*ProceduralMeshes::BevelledBox({1.40f, 0.52f, 0.14f}, 0.04f), cloth,
             {.position = {0, g + 0.98f, -1.20f}, .rotation = engine::Euler(-10, 0, 0)});
    body.Add(*ProceduralMeshes::BevelledBox({1.46f, 0.22f, 0.40f}, 0.05f), dash,
             {.position = {0, g + 1.00f, 0.66f}});
    // The instrument cluster's hood and its two dials, facing the driver.
    body.Add(*ProceduralMeshes::BevelledBox({0.40f, 0.10f, 0.14f}, 0.03f), dash,
             {.position = kCluster + Vector3(0, g + 0.04f, 0.02f)});
    for (float side : {-1.0f, 1.0f}) {
        // Tilting by -80 degrees about x turns the cylinder's upright axis back towards the driver
        // and slightly up. Needle repeats this tilt and the 0.09 spacing, so both have to change
        // together.
        body.Add(*ProceduralMeshes::Cylinder(0.06f, 0.01f, 20), ArtMaterials::Matte(palette::kPaintBlack),
                 {.position = kCluster + Vector3(side * 0.09f, g, -0.045f),
                  .rotation = engine::Euler(-80, 0, 0)});
    }
    // Subtracting the column's direction takes the tube from the wheel's centre forward and down,
    // by about 0.31 and 0.16, into the dashboard.
    body.AddTube(kSteeringWheel + Vector3(0, g, 0), kSteeringWheel + Vector3(0, g, 0) - kColumn * 0.35f,
                 0.025f, dash, 8);
}

}  // namespace

ModelBuilder CarArt::Body(const CarLook& look) {
    ModelBuilder body;
    const auto paint = ArtMaterials::Painted(look.paint);
    // The painted shells go in before everything else, which keeps the paint as the body's first
    // material. Door adds its painted skin first for the same reason.
    AddSideShape(body, look, LowerBodyOutline(look), kHalfWidth, 0.0f, paint);
    AddSideShape(body, look, {{0.86f, kBelt - 0.02f}, {0.08f, kRoof - 0.02f}, {-1.45f, kRoof},
                              {-1.93f, kBelt}},
                 kCabinHalfWidth, 0.0f, paint);
    AddGlass(body, look);
    AddTrim(body, look);
    AddInterior(body, look);
    return body;
}

ModelBuilder CarArt::Door(const CarLook& look, float side) {
    const float g = look.ground;
    // The skin is 0.012 thick and centred 0.004 outside the body's side. Its outer face stands
    // 0.01 proud while its inner face is sunk 0.002 into the body, so the two surfaces don't
    // coincide.
    const float x = side * (kHalfWidth + 0.004f);
    ModelBuilder door({.position = {x, g + 0.6f, kDoorFront}});
    AddSideShape(door, look, {{kDoorFront, kSill + 0.06f}, {kDoorFront, kBelt - 0.02f},
                              {kDoorBack, kBelt}, {kDoorBack, kSill + 0.06f}},
                 0.006f, x, ArtMaterials::Painted(look.paint));
    // The shut lines and the handle.
    const auto seam = ArtMaterials::Matte(palette::kPaintBlack);
    for (float z : {kDoorFront, kDoorBack}) {
        door.AddBeam({x + side * 0.004f, g + kSill + 0.06f, z}, {x + side * 0.004f, g + kBelt, z},
                     {0.004f, 0.012f}, seam);
    }
    door.Add(*ProceduralMeshes::BevelledBox({0.02f, 0.03f, 0.14f}, 0.008f), ArtMaterials::Chrome(),
             {.position = {x + side * 0.012f, g + 0.86f, kDoorBack + 0.16f}});
    return door;
}

ModelBuilder CarArt::HeadLamp(const CarLook& look, float side) {
    const Vector3 at{side * 0.58f, look.ground + 0.70f, 1.975f};
    ModelBuilder lamp({.position = at});
    // The lamp leans back to face slightly upwards, and the yaw follows the side, so each lamp
    // turns outwards by 8 degrees. The frame itself stays unrotated.
    lamp.Add(*ProceduralMeshes::BevelledBox({0.36f, 0.13f, 0.08f}, 0.03f),
             ArtMaterials::Lamp(palette::kHeadlamp),
             {.position = at, .rotation = engine::Euler(-18, side * 8.0f, 0)});
    return lamp;
}

ModelBuilder CarArt::TailLamp(const CarLook& look, float side) {
    const Vector3 at{side * 0.70f, look.ground + 0.80f, -2.0f};
    ModelBuilder lamp({.position = at});
    lamp.Add(*ProceduralMeshes::BevelledBox({0.24f, 0.20f, 0.06f}, 0.02f),
             ArtMaterials::Lamp(palette::kTailLamp), {.position = at});
    return lamp;
}

ModelBuilder CarArt::SteeringWheel(const CarLook& look) {
    const Vector3 at = kSteeringWheel + Vector3(0, look.ground, 0);
    // Turns the upright axis onto the column. The frame and the pieces share this rotation, so
    // turning the part about its local up spins the wheel in its own plane.
    const Quaternion facing = engine::FromToRotation(engine::Vectors::up, engine::Normalized(kColumn));
    ModelBuilder wheel({.position = at, .rotation = facing});
    const auto grip = ArtMaterials::Plastic({0.08f, 0.08f, 0.09f, 1.0f});
    wheel.Add(*ProceduralMeshes::Torus(0.18f, 0.018f, 24, 8), grip,
              {.position = at, .rotation = facing});
    wheel.Add(*ProceduralMeshes::Cylinder(0.05f, 0.04f, 12), grip,
              {.position = at, .rotation = facing});
    for (float angle : {90.0f, 210.0f, 330.0f}) {
        // Each spoke is laid out flat, 120 degrees from the next, and then tilted with the wheel.
        // At 0.17 long it ends inside the rim, whose tube spans radii from 0.162 to 0.198.
        const Vector3 out = facing * (engine::Euler(0, angle, 0) * Vector3(0, 0, 0.17f));
        wheel.AddBeam(at, at + out, {0.03f, 0.012f}, grip, facing * engine::Vectors::up);
    }
    return wheel;
}

ModelBuilder CarArt::Needle(const CarLook& look, float side) {
    // The hub is 0.007 nearer the driver than the dial's centre. Half the dial's thickness is
    // 0.005, so the needle's centre line clears its face by about 0.002.
    const Vector3 hub = kCluster + Vector3(side * 0.09f, look.ground, -0.052f);
    // The two turns add up to -170 degrees about x, which points the local z along the dial's
    // axis. The local x stays the car's x, so the unturned needle points to the driver's left, and
    // its 0.045 length stays within the dial's radius of 0.06.
    const Quaternion facing = engine::Euler(-80, 0, 0) * engine::Euler(-90, 0, 0);
    ModelBuilder needle({.position = hub, .rotation = facing});
    needle.AddBeam(hub, hub + facing * Vector3(-0.045f, 0, 0), {0.006f, 0.003f},
                   ArtMaterials::Lamp(palette::kIndicator), facing * engine::Vectors::forward);
    return needle;
}

ModelBuilder CarArt::Wheel(const CarLook& look, float side) {
    ModelBuilder wheel;
    WheelArt::AlloyCarWheel(wheel, {0, 0, 0},
                            {.radius = look.wheelRadius, .width = 0.19f, .rimShare = 0.62f}, side);
    return wheel;
}

}  // namespace content
