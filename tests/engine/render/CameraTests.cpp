/*
 * Checks a camera's conversions between screen pixels, world points and rays, and then its pixel
 * size and the order of the camera list. The round trips run for several poses, but a mistake
 * shared by both directions, such as a mirrored axis, would cancel out in them; ScreenSides rules
 * that out by fixing which side a point lands on. Each test needs a HeadlessWorld alive before it
 * adds a camera.
 */
#include "RenderFixtures.h"
#include "engine/math/Quaternion.h"
#include "engine/render/RenderWorld.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Vector3;
using render_testing::AddCamera;
using testing_support::HeadlessWorld;

namespace {

constexpr float kPixelTolerance = 0.05f;

struct Pose {
    const char* name;
    Vector3 position;
    Vector3 eulerAngles;
    float fieldOfView;
};

class CameraRoundTrip : public testing::TestWithParam<Pose> {
protected:
    void SetUp() override {
        camera_ = AddCamera(GetParam().position, engine::Vectors::forward);
        // Replaces the direction passed to AddCamera, which cannot express roll.
        camera_->transform().SetRotation(engine::Euler(GetParam().eulerAngles));
        camera_->fieldOfView = GetParam().fieldOfView;
    }

    // As a fixture member the world is constructed before SetUp runs and outlives the test body,
    // so camera_ stays valid throughout.
    HeadlessWorld world_;
    engine::Camera* camera_ = nullptr;
};

// x and y are pixels and z is the depth in front of the camera; without a depth a pixel would name
// a whole ray instead of one point.
const Vector3 kScreenPoints[] = {
    {640.0f, 360.0f, 5.0f}, {0.0f, 0.0f, 1.0f}, {1280.0f, 720.0f, 50.0f}, {100.0f, 600.0f, 12.5f}};

TEST_P(CameraRoundTrip, ScreenPointsComeBackFromTheWorldPointsTheyName) {
    for (const Vector3& screen : kScreenPoints) {
        const Vector3 world = camera_->ScreenToWorldPoint(screen);
        const Vector3 back = camera_->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, screen.x, kPixelTolerance);
        EXPECT_NEAR(back.y, screen.y, kPixelTolerance);
        // Depth is not measured in pixels, so it has its own tolerance.
        EXPECT_NEAR(back.z, screen.z, 1e-3f);
    }
}

TEST_P(CameraRoundTrip, TheRayThroughAScreenPointPassesThroughWhatIsSeenThere) {
    const Vector3 worldPoints[] = {{1.0f, 2.0f, 9.0f}, {-4.0f, 0.5f, 20.0f}, {0.3f, -1.0f, 4.0f}};
    for (Vector3 offset : worldPoints) {
        // The offsets are in camera space, so their positive z keeps every point in front of the
        // camera whichever way the pose turns it.
        const Vector3 world = camera_->transform().TransformPoint(offset);
        const engine::Ray ray = camera_->ScreenPointToRay(camera_->WorldToScreenPoint(world));
        const Vector3 towards = world - ray.origin;
        // Projects the point onto the ray. GetPoint(along) is then the closest place on it, and
        // its distance to the point is the ray's miss.
        const float along = engine::Dot(towards, ray.direction);
        EXPECT_GT(along, 0.0f);
        // The allowed miss grows with distance, as an angular error does: at 20 m along the ray it
        // is 2 cm.
        EXPECT_NEAR(engine::Distance(ray.GetPoint(along), world), 0.0f, 1e-3f * along);
        // The ray starts on the near plane.
        EXPECT_NEAR(engine::Dot(ray.origin - camera_->transform().position(),
                                camera_->transform().forward()),
                    camera_->nearClipPlane, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Poses, CameraRoundTrip,
    testing::Values(Pose{"AtTheOrigin", Vector3(0.0f), Vector3(0.0f), 60.0f},
                    Pose{"TurnedAndTilted", {3.0f, 2.0f, -5.0f}, {20.0f, 135.0f, 0.0f}, 45.0f},
                    Pose{"Rolled", {-1.0f, 8.0f, 2.0f}, {60.0f, -30.0f, 15.0f}, 90.0f}),
    [](const testing::TestParamInfo<Pose>& info) { return info.param.name; });

struct Direction {
    const char* name;
    Vector3 point;
    bool right;
    bool above;
};

class ScreenSides : public testing::TestWithParam<Direction> {};

// Screen x grows to the camera's right and y upwards from the bottom-left corner.
TEST_P(ScreenSides, PointsLandOnTheSideTheyAreOn) {
    HeadlessWorld world;
    engine::Camera* camera = AddCamera(Vector3(0.0f), engine::Vectors::forward);
    const Vector3 screen = camera->WorldToScreenPoint(GetParam().point);
    const float width = static_cast<float>(camera->pixelWidth());
    const float height = static_cast<float>(camera->pixelHeight());
    // Compares two booleans, so a point expected on the left fails if it lands right of the
    // middle, and the other way round.
    EXPECT_EQ(screen.x > width * 0.5f, GetParam().right);
    EXPECT_EQ(screen.y > height * 0.5f, GetParam().above);
    EXPECT_GT(screen.z, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, ScreenSides,
    testing::Values(Direction{"UpRight", {1.0f, 1.0f, 10.0f}, true, true},
                    Direction{"DownRight", {1.0f, -1.0f, 10.0f}, true, false},
                    Direction{"UpLeft", {-1.0f, 1.0f, 10.0f}, false, true},
                    Direction{"DownLeft", {-1.0f, -1.0f, 10.0f}, false, false}),
    [](const testing::TestParamInfo<Direction>& info) { return info.param.name; });

TEST(Camera, TheScreenCentreLooksStraightAhead) {
    HeadlessWorld world;
    engine::Camera* camera = AddCamera({1.0f, 2.0f, 3.0f}, Vector3(1.0f, -0.5f, 2.0f));
    const engine::Ray ray =
        camera->ScreenPointToRay({camera->pixelWidth() * 0.5f, camera->pixelHeight() * 0.5f, 0.0f});
    // Between unit vectors a dot product within 1e-5 of 1 means an angle below about 0.0045 rad, a
    // quarter of a degree.
    EXPECT_NEAR(engine::Dot(ray.direction, camera->transform().forward()), 1.0f, 1e-5f);
}

TEST(Camera, ATargetTextureSetsThePixelSize) {
    HeadlessWorld world;
    // Set apart from the texture's size and shape, so the later checks cannot pass on screen
    // values: 800 / 600 is 1.33, while 256 / 128 is 2.
    engine::RenderWorld::Get().SetScreenSize(800, 600);
    engine::Camera* camera = AddCamera(Vector3(0.0f), engine::Vectors::forward);
    EXPECT_EQ(camera->pixelWidth(), 800);
    camera->SetTargetTexture(std::make_shared<engine::RenderTexture>(256, 128));
    EXPECT_EQ(camera->pixelWidth(), 256);
    EXPECT_EQ(camera->pixelHeight(), 128);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
}

TEST(Camera, AllCamerasComeInIncreasingDepth) {
    HeadlessWorld world;
    engine::Camera* front = AddCamera(Vector3(0.0f), engine::Vectors::forward);
    engine::Camera* back = AddCamera(Vector3(0.0f), engine::Vectors::forward);
    // The camera made first gets the larger depth, so a list in creation order would fail.
    front->depth = 5.0f;
    back->depth = -1.0f;
    const std::vector<engine::Camera*> expected{back, front};
    EXPECT_EQ(engine::Camera::allCameras(), expected);
}

}  // namespace
