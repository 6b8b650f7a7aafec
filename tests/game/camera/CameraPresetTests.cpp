/*
 * Checks which camera pose a preset gives for a vehicle size. The tests place marker objects, hand
 * them to the preset and call Init, after which the pose is asked for by size. Two markers blend
 * between the size limits, a lone small marker serves for any tested size, and a first-person
 * preset ignores its marker.
 */
#include "game/camera/CameraPreset.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using testing_support::HeadlessWorld;

// The yaw is in degrees about the vertical axis. Markers share one name, so a search by that name
// finds nothing only when they are all gone.
engine::Transform* Marker(Vector3 position, float yaw) {
    engine::Transform& marker = engine::GameObject::Create("Marker")->transform();
    marker.SetLocalPosition(position);
    marker.SetLocalRotation(engine::Euler(0.0f, yaw, 0.0f));
    return &marker;
}

struct SizeCase {
    float size;
    float share;  // of the way from the small-vehicle pose to the large one
};

class PresetPoseBySize : public testing::TestWithParam<SizeCase> {};

TEST_P(PresetPoseBySize, BlendsTheMarkerPosesBetweenTheSizeLimits) {
    const SizeCase& c = GetParam();
    HeadlessWorld world;
    const Vector3 small(0.0f, 1.5f, -3.0f);
    const Vector3 large(0.0f, 4.0f, -13.0f);
    game::CameraPreset preset;
    preset.MinCameraLocalPosition = Marker(small, 0.0f);
    preset.MaxCameraLocalPosition = Marker(large, 40.0f);
    preset.Init();
    // The markers have to be gone by the end of the frame after Init, so the poses below must come
    // from what the preset kept.
    world.Step();
    EXPECT_EQ(engine::GameObject::Find("Marker"), nullptr);
    // Size 22.5 lies (22.5 - 5) / (40 - 5) = 0.5 of the way, which gives the position (0, 2.75,
    // -8) and a turn of 20 degrees.
    EXPECT_LT(engine::Distance(preset.GetLocalPosition(c.size), small + (large - small) * c.share),
              1e-4f);
    EXPECT_NEAR(engine::Angle(preset.GetLocalRotation(c.size), engine::Quaternions::identity),
                40.0f * c.share, 0.3f);
}

// Sizes 5 and 40 by default: below and above them the end poses hold.
INSTANTIATE_TEST_SUITE_P(Cases, PresetPoseBySize,
                         testing::Values(SizeCase{1.0f, 0.0f}, SizeCase{5.0f, 0.0f},
                                         SizeCase{22.5f, 0.5f}, SizeCase{40.0f, 1.0f},
                                         SizeCase{90.0f, 1.0f}));

TEST(PresetPose, WithoutALargeMarkerEverySizeUsesTheSmallPose) {
    HeadlessWorld world;
    game::CameraPreset preset;
    preset.MinCameraLocalPosition = Marker(Vector3(0.5f, 2.0f, -4.0f), 10.0f);
    preset.Init();
    for (float size : {0.0f, 20.0f, 100.0f}) {
        // Compared exactly, since without a second pose there is nothing to blend and the marker's
        // position must come through unchanged.
        EXPECT_EQ(preset.GetLocalPosition(size), Vector3(0.5f, 2.0f, -4.0f));
        EXPECT_NEAR(engine::Angle(preset.GetLocalRotation(size), engine::Euler(0.0f, 10.0f, 0.0f)),
                    0.0f, 0.05f);
    }
}

TEST(PresetPose, FirstPersonSitsAtTheHeadPoint) {
    HeadlessWorld world;
    game::CameraPreset preset;
    preset.IsFirstPerson = true;
    // The marker is moved and turned away from the origin, so the zero pose expected below cannot
    // have come from it.
    preset.MinCameraLocalPosition = Marker(Vector3(0.5f, 2.0f, -4.0f), 10.0f);
    preset.Init();
    world.Step();
    EXPECT_EQ(engine::GameObject::Find("Marker"), nullptr);
    EXPECT_EQ(preset.GetLocalPosition(10.0f), engine::Vectors::zero);
    EXPECT_EQ(preset.GetLocalRotation(10.0f), engine::Quaternions::identity);
}

}  // namespace
