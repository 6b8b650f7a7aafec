/*
 * Builds the vehicle proving ground, by day or at dusk. BuildTrack is the one path for both: it
 * lays the ground, barriers, road, patches and obstacles, adds the yard, tunnel and dressing, then
 * spawns three vehicles, picks the player's and passes it to the controller, the lamps and the
 * on-foot setup. Visual makes things that are only drawn, while Slab adds a collider and a surface
 * kind to drive on. The size constants here tie tiles, barriers and road together, but
 * TestTrackRecovery.cpp holds the ground's extent as its own numbers, so a change of size must be
 * made there as well.
 */
#include "content/scenes/TestTrackScene.h"

#include "content/art/Paint.h"
#include "content/art/ProceduralMeshes.h"
#include "content/art/ProceduralTextures.h"
#include "content/city/CityLook.h"
#include "content/scenes/PlayerVehicleSetup.h"
#include "content/scenes/RideRig.h"
#include "content/scenes/TestTrackDressing.h"
#include "content/scenes/TestTrackRecovery.h"
#include "content/scenes/TestTrackTunnel.h"
#include "content/scenes/TestTrackYard.h"
#include "content/scenes/TrackOnFoot.h"
#include "content/templates/CarTemplate.h"
#include "content/templates/GroundDetectionTemplate.h"
#include "content/templates/MotorcycleTemplate.h"
#include "content/templates/PlayerControllerTemplate.h"
#include "content/templates/VehicleLamps.h"
#include "content/templates/VehicleTemplates.h"
#include "game/vehicle/GroundType.h"
#include "game/vehicle/ObjectGroundEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <memory>

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Ground is laid in tiles: wheel rays stay precise on shapes of moderate size.
constexpr float kTileSize = 100.0f;
// Three tiles across span x from -150 to 150, and 25 along span z from -100 to 2400. BuildGround
// centres the columns by subtracting 1, which fits a count of three; another count needs that
// offset changed with it.
constexpr int kTilesAcross = 3;
constexpr int kTilesAlong = 25;
constexpr float kTrackStartZ = -100.0f;
constexpr float kStraightLength = 760.0f;
constexpr float kStraightWidth = 12.0f;
// Painted layers sit a little above the tiles, surfaces a little more.
constexpr float kPaintHeight = 0.004f;
constexpr float kPatchHeight = 0.02f;

// Makes an object that is drawn but has no collider, so vehicles pass through it unless the caller
// adds one, as the barriers and the low wall do.
GameObject* Visual(const char* name, Vector3 position, std::shared_ptr<engine::Mesh> mesh,
                   std::shared_ptr<engine::Material> material) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    object->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

// A solid box of one surface kind whose top is at `top`.
GameObject* Slab(const char* name, Vector3 center, Vector3 size, float top,
                 game::GroundType surface, std::shared_ptr<engine::Material> material) {
    // The y of `center` is ignored, because the height comes from `top`: asphalt 1 m thick with
    // its top at 0 is centred at y = -0.5, and a patch with its top at 0.02 at y = -0.48.
    GameObject* object = Visual(name, {center.x, top - size.y * 0.5f, center.z},
                                ProceduralMeshes::Box(size), std::move(material));
    object->AddComponent<engine::BoxCollider>()->SetSize(size);
    object->AddComponent<game::ObjectGroundEntity>()->GroundType = surface;
    return object;
}

void BuildGround() {
    // One material is shared by all 75 tiles, so changing it for one would change the whole
    // ground.
    auto asphalt = Paint(
        {1.15f, 1.15f, 1.18f, 1},
        ProceduralTextures::Noise(256, 32, 7, {0.22f, 0.22f, 0.23f, 1}, {0.32f, 0.32f, 0.33f, 1}),
        {20, 20});
    for (int across = 0; across < kTilesAcross; ++across) {
        for (int along = 0; along < kTilesAlong; ++along) {
            // Columns 0, 1 and 2 are centred at x = -100, 0 and 100. Rows are centred half a tile
            // in from their near edge: row 0 at z = -50, row 24 at z = 2350.
            const Vector3 center((static_cast<float>(across) - 1.0f) * kTileSize, 0.0f,
                                 kTrackStartZ + (static_cast<float>(along) + 0.5f) * kTileSize);
            Slab("Asphalt", center, {kTileSize, 1.0f, kTileSize}, 0.0f, game::GroundType::Asphalt,
                 asphalt);
        }
    }
}

// A barrier along every edge of the ground, so that nothing drives off the world.
void BuildBoundary() {
    constexpr float kHeight = 1.2f;
    constexpr float kThickness = 1.0f;
    // With the present constants halfWidth is 150, length 2500 and middleZ 1150.
    const float halfWidth = kTileSize * kTilesAcross * 0.5f;
    const float length = kTileSize * kTilesAlong;
    const float middleZ = kTrackStartZ + length * 0.5f;
    auto concrete = Paint({0.72f, 0.72f, 0.7f, 1});
    // Each barrier is centred half its thickness outside the edge, so its inner face is flush with
    // the ground's edge (x = -150 and 150, z = -100 and 2400) and takes no room from the asphalt.
    const struct {
        Vector3 center;
        Vector3 size;
    } sides[] = {
        {{-halfWidth - kThickness * 0.5f, 0.0f, middleZ}, {kThickness, kHeight, length}},
        {{halfWidth + kThickness * 0.5f, 0.0f, middleZ}, {kThickness, kHeight, length}},
        {{0.0f, 0.0f, kTrackStartZ - kThickness * 0.5f}, {halfWidth * 2.0f, kHeight, kThickness}},
        {{0.0f, 0.0f, kTrackStartZ + length + kThickness * 0.5f},
         {halfWidth * 2.0f, kHeight, kThickness}},
    };
    for (const auto& side : sides) {
        // The table gives centres at ground level; lifting them by half the height makes the
        // barriers stand from y = 0 to 1.2.
        GameObject* barrier =
            Visual("Barrier", side.center + Vector3(0.0f, kHeight * 0.5f, 0.0f),
                   ProceduralMeshes::Box(side.size), concrete);
        barrier->AddComponent<engine::BoxCollider>()->SetSize(side.size);
    }
}

// Draws the road from z = -80 to 680. It has no collider: wheels rest on the asphalt tiles 4 mm
// below it.
void BuildStraight() {
    const float length = kStraightLength;
    // The second texture scale is the length over the width, 760 / 12 or about 63, so one repeat
    // covers as much road along as across and the pattern is not stretched.
    auto road = Paint({1.25f, 1.25f, 1.25f, 1}, ProceduralTextures::Asphalt(512, 3, 11),
                      {1.0f, length / kStraightWidth});
    Visual("Straight", {0.0f, kPaintHeight, kTrackStartZ + 20.0f + length * 0.5f},
           ProceduralMeshes::Plane(kStraightWidth, length), road);
}

// The larger pale disc lies at 0.004 and the smaller dark one above it at 0.006, so only the pale
// rim shows, as a ring. The different heights also keep the two from flickering through each
// other.
void BuildSkidPad() {
    const Vector3 center(-120.0f, 0.0f, 150.0f);
    Visual("SkidPadRing", center + Vector3(0, kPaintHeight, 0),
           ProceduralMeshes::Cylinder(32.0f, 0.002f, 64), Paint({0.85f, 0.85f, 0.8f, 1}));
    Visual("SkidPad", center + Vector3(0, kPaintHeight * 1.5f, 0),
           ProceduralMeshes::Cylinder(31.0f, 0.002f, 64), Paint({0.27f, 0.27f, 0.29f, 1}));
    Visual("SkidPadCone", center + Vector3(0, 0.4f, 0), ProceduralMeshes::Cylinder(0.3f, 0.8f, 12),
           Paint({1.0f, 0.45f, 0.05f, 1}));
}

// The patches are 40 m long with centres 60 m apart, which leaves 20 m of plain asphalt between
// one surface and the next. Their tops stand 2 cm above the tiles, so wheels meet the patch and
// not the asphalt under it.
void BuildSurfacePatches() {
    Slab("Sand", {40.0f, 0, 150.0f}, {24, 1, 40}, kPatchHeight, game::GroundType::Sand,
         Paint({0.86f, 0.76f, 0.5f, 1}));
    Slab("Dirt", {40.0f, 0, 210.0f}, {24, 1, 40}, kPatchHeight, game::GroundType::Dirt,
         Paint({0.42f, 0.3f, 0.2f, 1}));
    Slab("Gravel", {40.0f, 0, 270.0f}, {24, 1, 40}, kPatchHeight, game::GroundType::Gravel,
         Paint({0.55f, 0.53f, 0.5f, 1}));
}

// `foot` is the middle of the ramp's lower edge, and the ramp climbs from there towards +z. Slab
// first places it flat; the position and rotation set below replace that pose.
void BuildRamp(const char* name, Vector3 foot, float angle, float length) {
    const Vector3 size(6.0f, 0.4f, length);
    GameObject* ramp =
        Slab(name, foot, size, 0.0f, game::GroundType::Asphalt, Paint({0.6f, 0.6f, 0.62f, 1}));
    // Tilted about its lower end so that the front edge meets the ground.
    const float rise = 0.5f * length * engine::Mathf::Sin(angle * engine::Mathf::Deg2Rad);
    // For the low ramp (8 degrees, 14 m) rise is about 0.97, so the centre sits at y = 0.77. The
    // top of its near edge then ends up about 2 mm below the ground, too little for a wheel to
    // feel as a step.
    ramp->transform().SetPosition(foot + Vector3(0, rise - size.y * 0.5f, 0.5f * length));
    ramp->transform().SetRotation(engine::Euler(-angle, 0, 0));
}

// Everything stands in one lane at x = -40, with the first ramp 30 m past the "Respawn Obstacles"
// point at z = 120, which leaves a run-up.
void BuildObstacles() {
    BuildRamp("RampLow", {-40.0f, 0, 150.0f}, 8.0f, 14.0f);
    BuildRamp("RampHigh", {-40.0f, 0, 260.0f}, 14.0f, 12.0f);
    GameObject* wall =
        Visual("LowWall", {-40.0f, 0.4f, 360.0f}, ProceduralMeshes::Box({30, 0.8f, 0.6f}),
               Paint({0.7f, 0.62f, 0.55f, 1}));
    // The collider repeats the mesh's size by hand, so the two must be changed together. The wall
    // carries no ground type, unlike what Slab makes.
    wall->AddComponent<engine::BoxCollider>()->SetSize({30, 0.8f, 0.6f});
}

void BuildSun(bool dusk) {
    if (dusk) {
        // The city's dusk: a low orange sun, a dark blue sky, the lamps' hour.
        CityLook::Dusk().Apply(nullptr);
        // Leaving here keeps the daytime sun below from being added on top of the dusk look.
        return;
    }
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetRotation(engine::Euler(45.0f, -30.0f, 0.0f));
    auto* light = sun->AddComponent<engine::Light>(engine::LightType::Directional);
    light->shadows = engine::LightShadows::Soft;
    // A warm late-morning sun.
    light->color = {1.0f, 0.95f, 0.86f, 1.0f};
    light->intensity = 1.5f;
}

void BuildTrack(bool dusk) {
    RegisterVehicleTemplates();
    engine::Object::Instantiate(GroundDetectionTemplate());
    BuildGround();
    BuildBoundary();
    BuildTestTrackRecovery();
    BuildStraight();
    BuildSkidPad();
    BuildSurfacePatches();
    BuildObstacles();
    BuildTestTrackYard();
    TestTrackTunnel::Build();
    // The start, -80, has to match the one BuildStraight works out, or the kerbs and distance
    // boards would drift off the painted road.
    TestTrackDressing::Build({kTrackStartZ + 20.0f, kStraightLength, kStraightWidth});
    GameObject* car = engine::Object::Instantiate(CarTemplate(), Vector3(0, 0.6f, 0),
                                                  engine::Quaternions::identity);
    // The motorcycle and the bicycle stand beside the car; the player rides the motorcycle
    // unless --vehicle picks another.
    GameObject* motorcycle = engine::Object::Instantiate(
        MotorcycleTemplate(), Vector3(3.0f, 0.45f, 0), engine::Quaternions::identity);
    GameObject* bicycle = engine::Object::Instantiate(BicycleTemplate(), Vector3(-3.0f, 0.45f, 0),
                                                      engine::Quaternions::identity);
    // Each template's name is paired with the instance made from it, and the last argument names
    // the default. From here on `player` is the chosen vehicle; the other two stay parked.
    GameObject* player = PlayerVehicleSetup::Choose({{CarTemplate().name(), car},
                                                     {MotorcycleTemplate().name(), motorcycle},
                                                     {BicycleTemplate().name(), bicycle}},
                                                    MotorcycleTemplate().name());
    CreateGameController(player);
    BuildSun(dusk);
    if (dusk) {
        // The parked vehicles stay dark: each beam costs the picture a light.
        VehicleLamps::SwitchOnHeadlights(player);
    }
    RideRig::Build();
    // Placing the character searches the scene for a CameraController and a CarStateUI, so it has
    // to come after whatever creates them.
    TrackOnFoot::Place(player);
}

}  // namespace

void BuildTestTrackScene(engine::Scene&) {
    BuildTrack(false);
}

void BuildDuskTestTrackScene(engine::Scene&) {
    BuildTrack(true);
}

}  // namespace content
