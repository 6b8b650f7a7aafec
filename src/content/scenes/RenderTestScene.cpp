/*
 * Lays out one static scene that puts many renderer features side by side: shadowed and point
 * lights, textured and transparent materials, particles, a trail, post-processing and rendering to
 * a texture. Each helper creates its own objects and they hand nothing to one another, sharing
 * just the positions in render_test. After the build, the one behaviour defined here moves the
 * trail ball. Most shapes go through AddShape, which places a mesh in world space, and materials
 * are then adjusted through shared pointers.
 */
#include "content/scenes/RenderTestScene.h"

#include "content/art/Paint.h"
#include "content/art/ProceduralMeshes.h"
#include "content/art/ProceduralTextures.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/TrailRenderer.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// Circles its start point on the ground plane, so its trail draws a ring.
class Orbiter : public engine::Behaviour {
public:
    Vector3 center{0.0f};
    float radius = 1.5f;
    // One circle takes 1 / 0.3, about 3.3 s.
    float turnsPerSecond = 0.3f;

    void Update() override {
        const float angle =
            2.0f * std::numbers::pi_v<float> * turnsPerSecond * engine::Time::time();
        // Sine on x and cosine on z start the circle at +z and turn it towards +x. The height
        // stays at center.y, and the angle comes from absolute time, so the path doesn't depend on
        // frame rate.
        transform().SetPosition(center +
                                Vector3(std::sin(angle) * radius, 0.0f, std::cos(angle) * radius));
    }
};

GameObject* AddShape(const char* name, std::shared_ptr<engine::Mesh> mesh,
                     std::shared_ptr<engine::Material> material, Vector3 position) {
    GameObject* object = GameObject::Create(name);
    // Sets a world position, as these objects have no parent.
    object->transform().SetPosition(position);
    object->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

void AddCameraAndLights() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition(render_test::kCameraPosition);
    camera->transform().LookAt(render_test::kCameraTarget);
    // The tests and the depth of field rely on the same render_test values, so the view should be
    // changed there and not here.
    camera->AddComponent<engine::Camera>()->fieldOfView = render_test::kCameraFieldOfView;

    GameObject* sun = GameObject::Create("Sun");
    // Points 50 degrees down and towards +z, so shadows fall away from the low -z side in the
    // direction of the brick wall.
    sun->transform().SetRotation(engine::Euler(50.0f, 30.0f, 0.0f));
    auto* light = sun->AddComponent<engine::Light>(engine::LightType::Directional);
    light->color = Color{1.0f, 0.96f, 0.88f, 1.0f};
    light->shadows = engine::LightShadows::Soft;

    GameObject* lamp = GameObject::Create("Warm Lamp");
    lamp->transform().SetPosition({2.5f, 1.2f, -1.0f});
    auto* point = lamp->AddComponent<engine::Light>(engine::LightType::Point);
    point->color = Color{1.0f, 0.55f, 0.2f, 1.0f};
    point->intensity = 3.0f;
    // Limits the lamp to 5 m around its position, which leaves the far parts of the scene to the
    // sun.
    point->range = 5.0f;
}

void AddGroundAndWall() {
    auto ground = Paint(engine::Colors::white);
    ground->SetMainTexture(ProceduralTextures::Checker(256, 8, Color{0.55f, 0.58f, 0.52f, 1.0f},
                                                       Color{0.38f, 0.42f, 0.36f, 1.0f}));
    // Six repeats over 40 m make each tile about 6.7 m wide.
    ground->SetTextureScale("_MainTex", {6.0f, 6.0f});
    AddShape("Ground", ProceduralMeshes::Plane(40.0f, 40.0f), ground, Vector3(0.0f));

    auto road = Paint(engine::Colors::white);
    road->SetMainTexture(ProceduralTextures::Asphalt(256, 2, 3));
    road->SetTextureScale("_MainTex", {1.0f, 4.0f});
    // Lies 1 cm above the ground, since two planes at the same height would flicker. It covers x
    // 4.5 to 8.5.
    AddShape("Road", ProceduralMeshes::Plane(4.0f, 40.0f), road, {6.5f, 0.01f, 0.0f});

    auto brick = Paint(engine::Colors::white);
    brick->SetMainTexture(ProceduralTextures::Brick(256, 8, 4, Color{0.62f, 0.27f, 0.2f, 1.0f},
                                                    Color{0.75f, 0.73f, 0.68f, 1.0f}, 5));
    brick->SetTextureScale("_MainTex", {3.0f, 1.0f});
    // Half the 3 m height as y sets the wall on the ground. Its near face is at z 5.8, which the
    // monitor's position depends on.
    AddShape("Brick Wall", ProceduralMeshes::Box({9.0f, 3.0f, 0.4f}), brick, {0.0f, 1.5f, 6.0f});
}

void AddShapes() {
    AddShape("Red Box", ProceduralMeshes::Box(Vector3(render_test::kRedBoxSide)),
             Paint(Color{0.85f, 0.08f, 0.06f, 1.0f}), render_test::kRedBoxPosition);
    // The shapes on the ground are centred at half their height: 0.7 for this sphere, 0.8 for the
    // 1.6 m capsule and 0.4 for the 0.8 m rounded box. Resizing one means changing its y as well.
    AddShape("Sphere", ProceduralMeshes::Sphere(0.7f), Paint(Color{0.9f, 0.9f, 0.92f, 1.0f}),
             {0.0f, 0.7f, 3.0f});
    AddShape("Capsule", ProceduralMeshes::Capsule(0.35f, 1.6f),
             Paint(Color{0.2f, 0.45f, 0.85f, 1.0f}), {1.6f, 0.8f, 2.5f});
    AddShape("Cylinder", ProceduralMeshes::Cylinder(0.5f, 1.0f),
             Paint(Color{0.95f, 0.75f, 0.15f, 1.0f}), {-4.5f, 0.5f, 3.5f});
    AddShape("Rounded Box", ProceduralMeshes::RoundedBox({1.2f, 0.8f, 1.2f}, 0.2f),
             Paint(Color{0.3f, 0.7f, 0.35f, 1.0f}), {3.5f, 0.4f, 3.8f});
    // An L-shaped kerb stone, the outline a kerb profile would be.
    AddShape(
        "Kerb",
        ProceduralMeshes::ExtrudedProfile(
            {{0.0f, 0.0f}, {0.6f, 0.0f}, {0.6f, 0.15f}, {0.2f, 0.15f}, {0.2f, 0.5f}, {0.0f, 0.5f}},
            2.0f),
        Paint(Color{0.7f, 0.7f, 0.68f, 1.0f}), {4.6f, 0.0f, 0.0f});

    // A nearly black base colour leaves the look to the emission, which doesn't depend on the
    // lights.
    auto glow = Paint(Color{0.1f, 0.1f, 0.1f, 1.0f});
    glow->SetColor("_EmissionColor", Color{0.2f, 0.9f, 1.0f, 1.0f});
    GameObject* ring =
        AddShape("Glowing Ring", ProceduralMeshes::Torus(0.6f, 0.15f), glow, {-1.0f, 2.2f, 4.5f});
    // A torus lies flat by default; this stands it upright so the hole can be seen from the front.
    ring->transform().SetRotation(engine::Euler(90.0f, 0.0f, 0.0f));

    auto glass = Paint(Color{0.55f, 0.8f, 1.0f, 0.35f});
    // The alpha of 0.35 takes effect through this blend mode.
    glass->blendMode = engine::BlendMode::Transparent;
    GameObject* pane = AddShape("Glass Pane", ProceduralMeshes::Box({2.0f, 1.6f, 0.05f}), glass,
                                {0.8f, 0.8f, -0.5f});
    // Takes the pane out of shadow casting, so the clear glass doesn't darken the ground like a
    // solid box.
    pane->GetComponent<engine::MeshRenderer>()->shadowCastingMode = engine::ShadowCastingMode::Off;
}

// Makes a new material on each call, so the additive fountain and the transparent trail can differ
// in blend mode without affecting each other.
std::shared_ptr<engine::Material> ParticleMaterial(engine::BlendMode blendMode) {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Particles"));
    material->blendMode = blendMode;
    material->SetMainTexture(ProceduralTextures::SoftDot(32));
    return material;
}

void AddFountainAndTrail() {
    GameObject* fountain = GameObject::Create("Fountain");
    fountain->transform().SetPosition({-4.5f, 1.0f, 0.0f});
    // Pitches the object's +z straight up, which sends the spray upwards.
    fountain->transform().SetRotation(engine::Euler(-90.0f, 0.0f, 0.0f));
    auto* particles = fountain->AddComponent<engine::ParticleSystem>();
    particles->SetSharedMaterial(ParticleMaterial(engine::BlendMode::Additive));
    // At 80 particles per second living 1.4 s, about 112 are alive once the flow is steady.
    particles->rateOverTime = 80.0f;
    particles->startSpeed = 4.0f;
    particles->startLifetime = 1.4f;
    particles->startSize = 0.12f;
    particles->gravityModifier = 0.6f;
    particles->shapeAngle = 12.0f;
    particles->startColor = Color{0.4f, 0.7f, 1.0f, 1.0f};
    // Ends fully clear, so particles fade out instead of vanishing at the end of their life.
    particles->colorOverLifetime = engine::Gradient(engine::Colors::white, engine::Colors::clear);
    // Throws 40 particles at time 0, so the fountain is visible before the steady flow has built
    // up.
    particles->bursts = {{0.0f, 40}};

    GameObject* ball = AddShape("Trail Ball", ProceduralMeshes::Sphere(0.15f, 12, 8),
                                Paint(Color{1.0f, 0.85f, 0.2f, 1.0f}), {0.0f, 0.3f, 0.0f});
    auto* orbiter = ball->AddComponent<Orbiter>();
    // Replaces the position given to AddShape as soon as Orbiter first updates. The centre keeps
    // the height of 0.3, which leaves the 0.15 ball clear of the ground.
    orbiter->center = {-1.0f, 0.3f, -2.5f};
    orbiter->radius = 1.2f;
    auto* trail = ball->AddComponent<engine::TrailRenderer>();
    trail->SetSharedMaterial(ParticleMaterial(engine::BlendMode::Transparent));
    // In 1.5 s the ball makes 0.45 of a turn, so the trail shows a little under half the ring,
    // about 3.4 m at radius 1.2.
    trail->time = 1.5f;
    trail->startWidth = 0.25f;
    trail->startColor = Color{1.0f, 0.5f, 0.1f, 1.0f};
    // Alpha 0 lets the tail fade out, which works because the trail's material blends
    // transparently.
    trail->endColor = Color{1.0f, 0.9f, 0.2f, 0.0f};
}

// Focused on the red box, so the wall behind it softens, with darkened corners
// and a little extra colour.
void AddPostProcessing() {
    auto* volume = GameObject::Create("Post-processing")->AddComponent<engine::PostProcessVolume>();
    volume->vignette.active = true;
    volume->vignette.intensity = 0.3f;
    volume->colorAdjustments.active = true;
    volume->colorAdjustments.contrast = 8.0f;
    volume->colorAdjustments.saturation = 15.0f;
    volume->depthOfField.active = true;
    // Computed from the shared positions, so the box stays in focus when either one is moved.
    volume->depthOfField.focusDistance =
        engine::Distance(render_test::kCameraPosition, render_test::kRedBoxPosition);
    volume->depthOfField.focalLength = 100.0f;
    volume->depthOfField.aperture = 2.0f;
}

// A camera above the scene drawing into a texture that a screen on a post
// shows: how minimaps and photo previews are made.
void AddOverheadMonitor() {
    // The camera draws into this texture and the screen material reads it, so both hold the same
    // shared object.
    auto picture = std::make_shared<engine::RenderTexture>(256, 256);
    GameObject* overhead = GameObject::Create("Overhead Camera");
    overhead->transform().SetPosition({0.0f, 14.0f, 1.0f});
    // Looks straight down from 14 m.
    overhead->transform().SetRotation(engine::Euler(90.0f, 0.0f, 0.0f));
    auto* camera = overhead->AddComponent<engine::Camera>();
    // A lower depth draws earlier, so the picture is ready before a camera at depth 0 shows it on
    // the monitor.
    camera->depth = -1.0f;
    camera->SetTargetTexture(picture);

    // Unlit, so the scene's lights don't shade the already lit picture a second time.
    auto screen = std::make_shared<engine::Material>(engine::Shader::Find("Unlit"));
    screen->SetMainTexture(picture);
    // Sits 0.1 m in front of the brick wall's near face at 5.8; pushed further back it would
    // vanish inside the wall. It is 1.6 m high around y 2.6, so its top edge rises above the 3 m
    // wall.
    GameObject* monitor =
        AddShape("Monitor", ProceduralMeshes::Plane(1.6f, 1.6f), screen, {-3.2f, 2.6f, 5.7f});
    // The plane faces up; stood on its edge it faces the main camera.
    monitor->transform().SetRotation(engine::Euler(-90.0f, 0.0f, 0.0f));
}

}  // namespace

// The helpers use no results from each other, so none of these calls needs an earlier one to have
// run.
void BuildRenderTestScene(engine::Scene&) {
    AddOverheadMonitor();
    AddPostProcessing();
    AddCameraAndLights();
    AddGroundAndWall();
    AddShapes();
    AddFountainAndTrail();
}

}  // namespace content
