#include "content/art/WheelArt.h"

#include "content/art/ArtMaterials.h"
#include "content/art/Palette.h"
#include "content/art/ProceduralMeshes.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"

#include <cmath>
#include <vector>

namespace content {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kRoundSegments = 16;
// Lathed shapes stand on y; a wheel's axle runs along x.
const engine::Quaternion kAxleAlongX = engine::Euler(0.0f, 0.0f, 90.0f);

// A tyre's section from the rim on one side, out over a round shoulder and the
// tread, to the rim on the other, as (distance from the axle, along the axle).
std::vector<Vector2> TyreSection(float radius, float width, float rimRadius) {
    const float half = width * 0.5f;
    const float shoulder = std::min(half, (radius - rimRadius) * 0.6f);
    constexpr int kShoulderSteps = 2;
    std::vector<Vector2> side{{rimRadius, -half * 0.85f}};
    for (int i = 0; i <= kShoulderSteps; ++i) {
        const float angle = 1.5707964f * static_cast<float>(i) / kShoulderSteps;
        side.push_back({radius - shoulder + shoulder * std::sin(angle),
                        -half + shoulder - shoulder * std::cos(angle)});
    }
    std::vector<Vector2> points = side;
    // A round tread (a bicycle's) meets its mirror in one point, which given
    // twice would crease it.
    const size_t mirrored = side.back().y >= 0.0f ? side.size() - 1 : side.size();
    for (size_t i = mirrored; i-- > 0;) {
        points.push_back({side[i].x, -side[i].y});
    }
    return points;
}

void AddLathed(ModelBuilder& part, const std::vector<Vector2>& profile,
               const std::shared_ptr<engine::Material>& material, Vector3 centre,
               int segments = kRoundSegments) {
    part.Add(*ProceduralMeshes::Lathe(profile, segments), material,
             {.position = centre, .rotation = kAxleAlongX});
}

// A flat disc of `thickness` across the axle, `across` along it from the centre.
void AddDisc(ModelBuilder& part, Vector3 centre, float across, float radius, float thickness,
             const std::shared_ptr<engine::Material>& material, int segments = kRoundSegments) {
    part.Add(*ProceduralMeshes::Cylinder(radius, thickness, segments), material,
             {.position = centre + Vector3(across, 0.0f, 0.0f), .rotation = kAxleAlongX});
}

void AddTyre(ModelBuilder& part, Vector3 centre, const WheelArt::Size& size) {
    const float rim = size.radius * size.rimShare;
    AddLathed(part, TyreSection(size.radius, size.width, rim), ArtMaterials::Rubber(), centre);
}

// The rim's hoop: a shallow channel with a lip on each side.
void AddRimHoop(ModelBuilder& part, Vector3 centre, float rim, float width, float depth,
                const std::shared_ptr<engine::Material>& material) {
    const float half = width * 0.5f;
    AddLathed(part,
              {{rim - depth, -half * 0.7f},
               {rim + 0.008f, -half},
               {rim + 0.008f, -half},
               {rim + 0.008f, half},
               {rim + 0.008f, half},
               {rim - depth, half * 0.7f},
               {rim - depth, half * 0.7f},
               {rim - depth, -half * 0.7f}},
              material, centre);
}

// Spokes from the hub to the rim, each a bevelled bar turned about the axle.
void AddBarSpokes(ModelBuilder& part, Vector3 centre, int count, float from, float to,
                  Vector3 barSection, float across, const std::shared_ptr<engine::Material>& material,
                  float firstAngle = 0.0f) {
    const auto bar = ProceduralMeshes::Box({barSection.x, to - from, barSection.z});
    for (int i = 0; i < count; ++i) {
        const float angle = firstAngle + 360.0f * static_cast<float>(i) / static_cast<float>(count);
        const engine::Quaternion turn = engine::Euler(angle, 0.0f, 0.0f);
        part.Add(*bar, material,
                 {.position = centre + Vector3(across, 0.0f, 0.0f) +
                              turn * Vector3(0.0f, (from + to) * 0.5f, 0.0f),
                  .rotation = turn});
    }
}

}  // namespace

void WheelArt::CastMotorcycleWheel(ModelBuilder& part, Vector3 centre, const Size& size,
                                   int spokes, bool twinDiscs, bool sprocket) {
    const float rim = size.radius * size.rimShare;
    AddTyre(part, centre, size);
    const auto alloy = ArtMaterials::Metal({0.20f, 0.20f, 0.22f, 1.0f});
    AddRimHoop(part, centre, rim, size.width * 0.9f, 0.02f, ArtMaterials::Metal(palette::kChrome));
    // Cast spokes in pairs, slightly apart, like a sports wheel's split spokes.
    AddBarSpokes(part, centre, spokes, 0.05f, rim - 0.015f, {0.022f, 0.0f, 0.016f}, 0.0f, alloy);
    AddLathed(part, {{0.0f, -0.07f}, {0.055f, -0.07f}, {0.055f, -0.07f}, {0.055f, 0.07f},
                     {0.055f, 0.07f}, {0.0f, 0.07f}},
              ArtMaterials::Metal(palette::kEngineGrey), centre, 16);
    const auto steel = ArtMaterials::Chrome();
    const float discRadius = rim * 0.72f;
    AddDisc(part, centre, 0.075f, discRadius, 0.006f, steel);
    if (twinDiscs) {
        AddDisc(part, centre, -0.075f, discRadius, 0.006f, steel);
    }
    if (sprocket) {
        AddDisc(part, centre, -0.08f, rim * 0.5f, 0.008f, ArtMaterials::Metal(palette::kEngineGrey),
                20);
    }
}

void WheelArt::WireWheel(ModelBuilder& part, Vector3 centre, const Size& size) {
    const float rim = size.radius * size.rimShare;
    AddTyre(part, centre, size);
    const auto steel = ArtMaterials::Chrome();
    AddRimHoop(part, centre, rim, size.width * 0.8f, 0.018f, ArtMaterials::Metal(palette::kChrome));
    AddLathed(part, {{0.0f, -0.05f}, {0.02f, -0.05f}, {0.02f, -0.05f}, {0.02f, 0.05f},
                     {0.02f, 0.05f}, {0.0f, 0.05f}},
              ArtMaterials::Metal(palette::kEngineGrey), centre, 12);
    // Ten spokes from each flange, leaning in to the rim's middle.
    constexpr int kSpokesPerSide = 10;
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < kSpokesPerSide; ++i) {
            const float angle = 6.2831853f * (static_cast<float>(i) + (side > 0 ? 0.5f : 0.0f)) /
                                kSpokesPerSide;
            const Vector3 out(0.0f, std::cos(angle), std::sin(angle));
            part.AddTube(centre + Vector3(side * 0.04f, 0.0f, 0.0f) + out * 0.02f,
                         centre + out * (rim - 0.012f), 0.0022f, steel, 4);
        }
    }
}

void WheelArt::AlloyCarWheel(ModelBuilder& part, Vector3 centre, const Size& size, float outside) {
    const float rim = size.radius * size.rimShare;
    AddTyre(part, centre, size);
    const auto alloy = ArtMaterials::Metal({0.72f, 0.73f, 0.75f, 1.0f});
    AddRimHoop(part, centre, rim, size.width * 0.92f, 0.03f, alloy);
    const float face = outside * size.width * 0.32f;
    // The dark inside of the wheel shows between the spokes.
    AddDisc(part, centre, face - outside * 0.04f, rim - 0.01f, 0.01f,
            ArtMaterials::Matte(palette::kDarkPlastic));
    AddBarSpokes(part, centre, 5, 0.05f, rim - 0.01f, {0.05f, 0.0f, 0.025f}, face, alloy);
    AddLathed(part, {{0.0f, -0.02f}, {0.065f, -0.02f}, {0.065f, -0.02f}, {0.065f, 0.02f},
                     {0.065f, 0.02f}, {0.0f, 0.02f}},
              alloy, centre + Vector3(face, 0.0f, 0.0f), 16);
    AddDisc(part, centre, face - outside * 0.07f, rim * 0.8f, 0.02f, ArtMaterials::Chrome());
}

}  // namespace content
