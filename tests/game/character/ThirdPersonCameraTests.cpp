/*
 * Runs a character camera in a headless world and checks the three things it controls: the far
 * clip distance read from the preferences, the switch between third and first person, and the
 * shoulder side. CameraRig wires the camera to a body, two anchor transforms and two identical
 * framing sets. The tests change the view through its public members and then read the result from
 * the follow component, the lens, the body renderer and the parent of the target.
 */
#include "game/character/FirstPerson.h"
#include "game/character/ThirdPersonCamera.h"
#include "game/character/ThirdPersonController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/PrefsStore.h"
#include "engine/vcam/ThirdPersonFollow.h"
#include "engine/vcam/VirtualCamera.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace character_tests {
namespace {

using engine::Vector3;

// The three lists run in parallel, one entry per framing. Entry 0 has distance 0 and is the one
// that leads to first person; the set starts at entry 1, with distance 2.5 and side 0.8.
game::Cameras ThreeFramings() {
    game::Cameras set;
    set.name = "On foot";
    set.ShoulderOffset = {Vector3(0.0f), Vector3(0.5f, 0.0f, 0.0f), Vector3(0.3f, 0.2f, 0.0f)};
    set.CameraDistance = {0.0f, 2.5f, 4.5f};
    set.CameraSide = {0.5f, 0.8f, 0.3f};
    set.CameraIndex = 1;
    return set;
}

// A character camera on a walking body with one renderer.
struct CameraRig {
    CameraRig() {
        engine::GameObject* body = engine::GameObject::Create("Body");
        walker = body->AddComponent<game::ThirdPersonController>();
        renderer = body->AddComponent<engine::MeshRenderer>();
        firstPerson = body->AddComponent<game::FirstPerson>();
        firstPerson->RenderersBody.emplace_back(renderer);
        engine::Transform& root = engine::GameObject::Create("Root")->transform();
        root.SetParent(&body->transform(), false);
        engine::Transform& rootFirst = engine::GameObject::Create("RootFirst")->transform();
        rootFirst.SetParent(&body->transform(), false);
        engine::Transform& target = engine::GameObject::Create("Target")->transform();
        // The target starts under Root. Entering first person moves it under RootFirst, and
        // leaving moves it back, so both anchors have to exist.
        target.SetParent(&root, false);
        engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
        follow = cameraObject->AddComponent<engine::ThirdPersonFollow>();
        virtualCamera = cameraObject->AddComponent<engine::VirtualCamera>();
        view = cameraObject->AddComponent<game::ThirdPersonCamera>();
        view->virtualCamera = virtualCamera;
        view->Orvik3rdPersonFollow = follow;
        view->PlayeRoot = &target;
        view->Root = &root;
        view->RootFirst = &rootFirst;
        view->FirstPerson = firstPerson;
        view->ThirdPersonController = walker;
        // Two sets with equal values make it visible when a change to one leaks into the other.
        view->UseCamera = {ThreeFramings(), ThreeFramings()};
    }

    game::ThirdPersonController* walker;
    engine::MeshRenderer* renderer;
    game::FirstPerson* firstPerson;
    engine::ThirdPersonFollow* follow;
    engine::VirtualCamera* virtualCamera;
    game::ThirdPersonCamera* view;
};

struct DistanceCase {
    // Empty means that the key was never written, which differs from a stored 0: the first gives
    // the default silently, the second gives it with a warning.
    std::optional<int> stored;
    float expected;
    bool warned;
};

TEST(ThirdPersonCamera, ViewDistanceComesFromTheStoreAndUnusableValuesGiveTheDefault) {
    const DistanceCase cases[] = {
        {std::nullopt, 100.0f, false}, {250, 250.0f, false}, {0, 100.0f, true}, {-5, 100.0f, true}};
    for (const DistanceCase& entry : cases) {
        // Each case gets a new world and folder, so neither a stored number nor a warning carries
        // over to the next one.
        testing_support::HeadlessWorld world;
        testing_support::TempFolder folder;
        CameraRig rig;
        // The store has to be in place before the step below, the only one that runs before the
        // clip distance is checked.
        rig.view->Prefs = std::make_shared<engine::PrefsStore>(folder / "prefs.db");
        if (entry.stored) {
            rig.view->Prefs->SetInt(game::ThirdPersonCamera::kViewDistanceKey, *entry.stored);
        }
        world.Step();
        EXPECT_EQ(rig.virtualCamera->lens.farClipPlane, entry.expected);
        EXPECT_EQ(world.log().Contains(engine::LogLevel::Warning, "view distance"), entry.warned);
    }
}

TEST(ThirdPersonCamera, TheViewKeyCyclesIntoFirstPersonWithTheBodyHiddenAndItsShadowKept) {
    testing_support::HeadlessWorld world;
    CameraRig rig;
    world.Step();
    EXPECT_FLOAT_EQ(rig.follow->cameraDistance, 2.5f);
    // The index goes from 1 to 2, then wraps to 0, then returns to 1. No step runs between a call
    // and its checks, so SelectCamera has to apply the view at once.
    rig.view->SelectCamera();
    EXPECT_EQ(rig.view->UseCamera[0].CameraIndex, 2);
    EXPECT_FALSE(rig.walker->First);
    rig.view->SelectCamera();
    EXPECT_EQ(rig.view->UseCamera[0].CameraIndex, 0);
    EXPECT_TRUE(rig.walker->First);
    EXPECT_TRUE(rig.firstPerson->BoolFirst);
    // ShadowsOnly stops the body from being drawn in front of the eye while it still casts a
    // shadow.
    EXPECT_EQ(rig.renderer->shadowCastingMode, engine::ShadowCastingMode::ShadowsOnly);
    EXPECT_EQ(rig.view->PlayeRoot->parent(), rig.view->RootFirst.get());
    EXPECT_EQ(rig.follow->cameraDistance, 0.0f);
    rig.view->SelectCamera();
    EXPECT_FALSE(rig.walker->First);
    EXPECT_EQ(rig.renderer->shadowCastingMode, engine::ShadowCastingMode::On);
    EXPECT_EQ(rig.view->PlayeRoot->parent(), rig.view->Root.get());
}

TEST(ThirdPersonCamera, ShoulderSwapsMoveSetOneAndTheSideStaysWithinItsRange) {
    testing_support::HeadlessWorld world;
    CameraRig rig;
    rig.view->i = 1;
    world.Step();
    rig.view->v();
    // The two framings change differently: entry 1 goes from 0.8 to 0.2, which is 1 - 0.8, while
    // entry 2 changes sign, from 0.3 to -0.3.
    EXPECT_NEAR(rig.view->UseCamera[1].CameraSide[1], 0.2f, 1e-5f);
    EXPECT_NEAR(rig.view->UseCamera[1].CameraSide[2], -0.3f, 1e-5f);
    EXPECT_NEAR(rig.view->UseCamera[0].CameraSide[2], 0.3f, 1e-5f) << "set 0 is left alone";
    rig.view->UseCamera[1].CameraIndex = 2;
    world.StepSeconds(2.0);
    // The stored side is -0.3, but the follow component has to stop at 0. The lower bound is
    // checked apart from the tolerance below, which would accept a slightly negative side.
    EXPECT_GE(rig.follow->cameraSide, 0.0f);
    EXPECT_NEAR(rig.follow->cameraSide, 0.0f, 1e-3f);
    rig.view->v();
    // The stored value kept its sign and size while the applied side was held at 0, so the second
    // swap can bring back 0.3.
    EXPECT_NEAR(rig.view->UseCamera[1].CameraSide[2], 0.3f, 1e-5f) << "swapping back restores it";
    world.StepSeconds(2.0);
    EXPECT_NEAR(rig.follow->cameraSide, 0.3f, 1e-3f);
}

}  // namespace
}  // namespace character_tests
