/*
 * Builds the walking yard from the layout constants in its header, which tests can read too, so
 * pieces should be moved there and not here. Most pieces go through Block, which takes the middle
 * of the underside, while the ramps work out their own tilted pose. Each piece has a bevelled mesh
 * and a plain box collider of the same outer size.
 */
#include "content/scenes/TestTrackYard.h"

#include "content/art/ArtMaterials.h"
#include "content/art/Palette.h"
#include "content/art/ProceduralMeshes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

#include <iterator>
#include <memory>

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Mathf;
using engine::Vector3;
using namespace test_track_yard;

// Props keep a small bevel: every edge catches the sun.
constexpr float kBevel = 0.03f;
const Color kConcrete = palette::kConcrete;
const Color kBrick = palette::kRoof;
const Color kWood{0.62f, 0.46f, 0.28f, 1.0f};
const Color kSlate = palette::kEngineGrey;

// A solid box standing on the ground, its top at `height`.
GameObject* Block(const char* name, Vector3 footCenter, Vector3 size, Color color) {
    GameObject* block = GameObject::Create(name);
    // The position given is the underside, so half the height is added to reach the centre. The
    // passage roof relies on this to hang at its clearance height.
    block->transform().SetPosition(footCenter + Vector3(0.0f, size.y * 0.5f, 0.0f));
    block->AddComponent<engine::MeshRenderer>(ProceduralMeshes::BevelledBox(size, kBevel),
                                              ArtMaterials::Matte(color));
    block->AddComponent<engine::BoxCollider>()->SetSize(size);
    return block;
}

void BuildSteps() {
    for (size_t i = 0; i < std::size(kStepHeights); ++i) {
        // Near faces stand at z = -16, -13, -10 and -7. Each step is 1.5 m deep, leaving 1.5 m of
        // level ground before the next.
        const float z = kFirstStepZ + static_cast<float>(i) * kStepSpacing;
        Block("YardStep", {kStepsX, 0.0f, z + kStepDepth * 0.5f},
              {2.0f, kStepHeights[i], kStepDepth}, kConcrete);
    }
    constexpr int kRisers = 6;
    constexpr float kRise = 0.15f;
    constexpr float kTread = 0.35f;
    for (int i = 0; i < kRisers; ++i) {
        const float height = kRise * static_cast<float>(i + 1);
        // The last riser gets a 2 m tread as the landing. Every block reaches down to the ground,
        // so the stair has no gaps: the sixth is 0.9 m high and runs from z = -14.25 to -12.25.
        const float depth = i + 1 == kRisers ? 2.0f : kTread;
        Block("YardStair", {kStairX, 0.0f, kStairZ + kTread * static_cast<float>(i) + depth * 0.5f},
              {2.0f, height, depth}, kConcrete);
    }
}

// A slab tilted about its lower edge, which lies on the ground at z = kRampZ.
void BuildRamps() {
    constexpr float kThickness = 0.3f;
    // Angles and x positions are paired by index, so both arrays must keep the same length.
    for (size_t i = 0; i < std::size(kRampAngles); ++i) {
        const float angle = kRampAngles[i];
        const float radians = angle * Mathf::Deg2Rad;
        GameObject* ramp = GameObject::Create("YardRamp");
        const Vector3 size(2.4f, kThickness, kRampLength);
        // The slab's centre sits half a length up the slope and half a thickness under it.
        const Vector3 along(0.0f, Mathf::Sin(radians), Mathf::Cos(radians));
        // At right angles to the slope, pointing into the slab. At 30 degrees `along` is (0, 0.5,
        // 0.87) and `under` is (0, -0.87, 0.5), which puts the centre at y = 0.87, z = -14.19 and
        // the top's lower edge exactly on the ground at z = -16.
        const Vector3 under(0.0f, -Mathf::Cos(radians), Mathf::Sin(radians));
        ramp->transform().SetPosition(Vector3(kRampXs[i], 0.0f, kRampZ) +
                                      along * (kRampLength * 0.5f) + under * (kThickness * 0.5f));
        ramp->transform().SetRotation(engine::Euler(-angle, 0.0f, 0.0f));
        ramp->AddComponent<engine::MeshRenderer>(ProceduralMeshes::BevelledBox(size, kBevel),
                                                 ArtMaterials::Matte(kSlate));
        ramp->AddComponent<engine::BoxCollider>()->SetSize(size);
    }
}

void BuildLedges() {
    for (size_t i = 0; i < std::size(kLedgeHeights); ++i) {
        // Half the depth is added so that the near face stays at kLedgeFaceZ whatever the depth
        // is.
        Block("YardLedge", {kLedgeXs[i], 0.0f, kLedgeFaceZ + kLedgeDepth * 0.5f},
              {3.0f, kLedgeHeights[i], kLedgeDepth}, kBrick);
    }
}

void BuildPassage() {
    constexpr float kInnerWidth = 1.6f;
    constexpr float kWall = 0.3f;
    constexpr float kRoof = 0.25f;
    const float middleZ = kPassageStartZ + kPassageLength * 0.5f;
    for (const float side : {-1.0f, 1.0f}) {
        // The walls rise to 1.7 m, level with the top of the roof, and their inner faces lie 0.8 m
        // either side of kPassageX.
        Block("YardPassageWall", {kPassageX + side * (kInnerWidth + kWall) * 0.5f, 0.0f, middleZ},
              {kWall, kPassageClearance + kRoof, kPassageLength}, kConcrete);
    }
    Block("YardPassageRoof", {kPassageX, kPassageClearance, middleZ},
          {kInnerWidth + 2.0f * kWall, kRoof, kPassageLength}, kConcrete);
}

void BuildBoxes() {
    for (size_t i = 0; i < std::size(kBoxHeights); ++i) {
        Block("YardBox", {kBoxXs[i], 0.0f, kBoxZ}, {kBoxSize, kBoxHeights[i], kBoxSize}, kWood);
    }
}

}  // namespace

void BuildTestTrackYard() {
    BuildSteps();
    BuildRamps();
    BuildLedges();
    BuildPassage();
    BuildBoxes();
}

}  // namespace content
