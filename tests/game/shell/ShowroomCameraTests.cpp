/*
 * Drives the showroom's turntable, dolly and menu camera through their handlers in a headless
 * world, and checks the transforms and lens values that result. Pointer events are built by hand
 * and passed straight to the components. A drag takes effect inside the handler and is scaled by
 * the frame time, so those tests step the world first and read the result at once. Slides and view
 * changes run over several frames, so their tests step the world between the call and the check.
 */
#include "game/camera/AnimationCamera.h"
#include "game/shell/HorizontalRotation.h"
#include "game/shell/MenuCameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace shell_tests {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Fields other than delta and position keep the defaults of PointerEventData; the turntable cases
// leave the position at the origin.
engine::PointerEventData Drag(Vector2 delta, Vector2 position = {0.0f, 0.0f}) {
    engine::PointerEventData data;
    data.delta = delta;
    data.position = position;
    return data;
}

struct DragCase {
    const char* what;
    Vector2 delta;
    bool turns;
};

class Turntable : public testing::TestWithParam<DragCase> {};

// Turning is about the world's up axis; a drag exactly as wide as tall lifts the camera.
TEST_P(Turntable, AWideDragTurnsTheShownVehicleAndATallOneMovesTheCamera) {
    const DragCase& c = GetParam();
    testing_support::HeadlessWorld world;
    // The expected movement is scaled by deltaTime, so a frame runs before the drag. With a frame
    // time of zero the expected movement would be zero too, and the comparison would show nothing.
    world.Step(1);
    GameObject* table = GameObject::Create("Table");
    GameObject* camera = GameObject::Create("Camera");
    camera->transform().SetPosition({0.0f, 1.3f, -3.0f});
    auto* turn = GameObject::Create("Surface")->AddComponent<game::HorizontalRotation>();
    turn->Target = &table->transform();
    turn->Camera = &camera->transform();
    engine::PointerEventData press;
    turn->OnPointerDown(press);
    engine::PointerEventData drag = Drag(c.delta);
    turn->OnDrag(drag);
    const float dt = engine::Time::deltaTime();
    // The signed angle is needed because a turn in the negative direction can read back as an
    // Euler angle just below 360: 350 becomes -10, which can be compared with the negative yaw
    // expected for a drag to the right.
    const float yaw = engine::Mathf::DeltaAngle(0.0f, table->transform().eulerAngles().y);
    if (c.turns) {
        EXPECT_NEAR(yaw, -c.delta.x * turn->rotationSpeed * dt, 1e-3f) << c.what;
        EXPECT_FLOAT_EQ(camera->transform().position().y, 1.3f) << c.what;
    } else {
        EXPECT_NEAR(yaw, 0.0f, 1e-4f) << c.what;
        // The sign is reversed: a delta of -40 raises the camera by 40 * MoveSpeed * dt above 1.3,
        // and a positive delta lowers it. The clamp decides the two 5000 pixel cases, which end at
        // minY and maxY.
        const float expected =
            engine::Mathf::Clamp(1.3f - turn->MoveSpeed * c.delta.y * dt, turn->minY, turn->maxY);
        EXPECT_FLOAT_EQ(camera->transform().position().y, expected) << c.what;
    }
    // One drag is either a turn or a camera move, so the two flags must be opposite until the
    // release clears both.
    EXPECT_EQ(turn->isRotating, c.turns);
    EXPECT_EQ(turn->isMovingCamera, !c.turns);
    turn->OnPointerUp(press);
    EXPECT_FALSE(turn->isDragging || turn->isRotating || turn->isMovingCamera);
}

// The sizes are compared without their signs: 30 against 5 turns the table, while 2 against -40
// moves the camera although 2 is the larger signed number.
INSTANTIATE_TEST_SUITE_P(
    Drags, Turntable,
    testing::Values(DragCase{"wide", {30.0f, 5.0f}, true}, DragCase{"tall", {2.0f, -40.0f}, false},
                    DragCase{"diagonal", {20.0f, 20.0f}, false},
                    DragCase{"far down, stops at the lowest height", {0.0f, 5000.0f}, false},
                    DragCase{"far up, stops at the highest", {0.0f, -5000.0f}, false}));

// A horizontal drag moves the rig along z, and the field of view is derived from the depth where
// it ends.
struct DollyCase {
    float startZ;
    float dragX;
    float expectedZ;
    float expectedFov;
};

class Dolly : public testing::TestWithParam<DollyCase> {};

TEST_P(Dolly, StaysWithinItsLimitsWithTheLensFollowing) {
    const DollyCase& c = GetParam();
    testing_support::HeadlessWorld world;
    world.Step(1);
    GameObject* rig = GameObject::Create("Rig");
    rig->transform().SetPosition({1.92f, 1.0f, c.startZ});
    auto* lens = GameObject::Create("Lens")->AddComponent<engine::Camera>();
    auto* dolly = GameObject::Create("Surface")->AddComponent<game::MenuCameraController>();
    dolly->Camera = lens;
    dolly->targetTransform = &rig->transform();
    // The inverse of the frame time cancels the deltaTime factor, so a drag of 2 pixels moves the
    // rig 2 units. The step above must come first, since a zero frame time would make this speed
    // infinite.
    dolly->speed = 1.0f / engine::Time::deltaTime();  // one metre per pixel this frame
    // Position and delta describe the same movement, from 100 to 102 for a drag of 2, so the
    // events agree whichever of the two is read.
    engine::PointerEventData press = Drag({0.0f, 0.0f}, {100.0f, 100.0f});
    dolly->OnPointerDown(press);
    engine::PointerEventData drag = Drag({c.dragX, 0.0f}, {100.0f + c.dragX, 100.0f});
    dolly->OnDrag(drag);
    EXPECT_FLOAT_EQ(rig->transform().position().z, c.expectedZ);
    EXPECT_FLOAT_EQ(lens->fieldOfView, c.expectedFov);
    EXPECT_FLOAT_EQ(rig->transform().position().y, 1.0f);
}

// The depth is held between -5 and 5: 4 + 50 stops at 5 and -4 - 50 at -5. The expected field of
// view is 25 minus the final depth, so a depth of 2 gives 23 and -5 gives 30. It follows the
// clamped depth, not the length of the drag.
INSTANTIATE_TEST_SUITE_P(Limits, Dolly,
                         testing::Values(DollyCase{0.0f, 2.0f, 2.0f, 23.0f},
                                         DollyCase{4.0f, 50.0f, 5.0f, 20.0f},
                                         DollyCase{-4.0f, -50.0f, -5.0f, 30.0f},
                                         DollyCase{0.0f, 0.0f, 0.0f, 25.0f}));

TEST(ShowroomSlide, TheSpotButtonPressedTwiceTurnsTheSlideBackSmoothly) {
    testing_support::HeadlessWorld world;
    GameObject* rig = GameObject::Create("Rig");
    rig->transform().SetPosition({game::MenuCameraController::kSpotOff, 1.0f, 0.0f});
    auto* dolly = GameObject::Create("Surface")->AddComponent<game::MenuCameraController>();
    dolly->targetTransform = &rig->transform();
    dolly->I();
    world.Step(6);
    // Six frames must leave the rig strictly between the two ends. Had the slide already finished,
    // the second call would not test a reversal under way.
    const float partway = rig->transform().position().x;
    EXPECT_GT(partway, game::MenuCameraController::kSpotOff);
    EXPECT_LT(partway, game::MenuCameraController::kSpotOn);
    dolly->I();
    // A single frame separates a smooth return from a snap: the rig must have moved back, yet
    // still be short of the end.
    world.Step(1);
    const float back = rig->transform().position().x;
    EXPECT_LT(back, partway) << "turns back from where it was";
    EXPECT_GT(back, game::MenuCameraController::kSpotOff) << "without a jump";
    world.Step(120);
    EXPECT_NEAR(rig->transform().position().x, game::MenuCameraController::kSpotOff, 1e-3f);
}

// The menu camera: each view its path position, depth of field and panels; the loading screen
// turns both effects off.
TEST(MenuCamera, GlidesToEachViewWithItsFocusAndPanels) {
    testing_support::HeadlessWorld world;
    GameObject* points[3];
    for (int i = 0; i < 3; ++i) {
        points[i] = GameObject::Create("Point");
        points[i]->transform().SetPosition({10.0f * static_cast<float>(i), 2.0f, 0.0f});
    }
    GameObject* rig = GameObject::Create("MenuCamera");
    auto* camera = rig->AddComponent<game::AnimationCamera>();
    auto* effects = GameObject::Create("Effects")->AddComponent<engine::PostProcessVolume>();
    camera->volumeProfile = effects;
    // Both paths run through the same three points, so the rig's position cannot tell which one is
    // in use. That is why the path index is checked on its own.
    camera->Vetores = {
        {{&points[0]->transform(), &points[1]->transform(), &points[2]->transform()}},
        {{&points[0]->transform(), &points[1]->transform(), &points[2]->transform()}}};
    // One entry per view; the first number is the focus distance, 3.6 for view 1.
    camera->Opções = {{8.0f, 35.0f, 8.0f}, {3.6f, 50.0f, 5.6f}, {6.0f, 45.0f, 6.3f}};
    camera->CanvasGroup = GameObject::Create("Panel")->AddComponent<engine::CanvasGroup>();
    camera->Setas = GameObject::Create("Arrows")->AddComponent<engine::CanvasGroup>();
    world.Step(1);
    EXPECT_TRUE(effects->depthOfField.active && effects->vignette.active);
    // Path index and focus distance are checked before another frame runs, so both must be set
    // within the call, while the rig and the panel take time to arrive.
    camera->SetSelect(1);
    EXPECT_EQ(camera->Vetor, 0);
    EXPECT_FLOAT_EQ(effects->depthOfField.focusDistance, 3.6f);
    // Points lie at x = 0, 10 and 20, so view 1 of three is the middle of the path, at 10.
    world.StepSeconds(3.0);
    EXPECT_NEAR(rig->transform().position().x, 10.0f, 0.05f) << "half way along: view 1";
    EXPECT_NEAR(camera->CanvasGroup->alpha, 1.0f, 1e-4f);
    EXPECT_TRUE(camera->CanvasGroup->interactable);
    // No frame runs between these two selections. The path is chosen from the view being left and
    // the one asked for: 1 to 2 stays on path 0, 2 to 0 switches to path 1.
    camera->SetSelect(2);
    EXPECT_EQ(camera->Vetor, 0);
    camera->SetSelect(0);
    EXPECT_EQ(camera->Vetor, 1) << "between the garage and the cars the other path";
    world.StepSeconds(3.0);
    EXPECT_NEAR(rig->transform().position().x, 0.0f, 0.05f);
    // At view 0 the arrows must be both invisible and not interactable; a faded group that still
    // took input would catch presses nobody can see the target of.
    EXPECT_NEAR(camera->Setas->alpha, 0.0f, 1e-4f);
    EXPECT_FALSE(camera->Setas->interactable);
    camera->Off();
    EXPECT_FALSE(effects->depthOfField.active || effects->vignette.active);
}

}  // namespace
}  // namespace shell_tests
