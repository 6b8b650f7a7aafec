/*
 * Checks how the scene controller and the player controller share out vehicles: which car the
 * player gets, how the next one is selected, what happens on entering, leaving and destruction,
 * and how the time scale is stepped. The local Scene places vehicles first and then creates the
 * controller, whose first step collects them and binds a player. Ownership is read from both
 * sides, as the vehicle the player reports and as the control source the car reports. Settings and
 * time scale outlive a scene, so tests that change them put them back.
 */
#include "game/common/B.h"
#include "game/common/GameSettings.h"
#include "game/common/TemplateCatalog.h"
#include "game/control/CarControllerInput.h"
#include "game/control/ControlTestRig.h"
#include "game/control/GameController.h"
#include "game/control/PlayerController.h"
#include "game/vehicle/BikeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <vector>

namespace control_tests {
namespace {

using engine::KeyCode;
using game::CarController;
using game::GameController;
using game::PlayerController;

// A scene with the given number of parked cars and, in its first frame, the
// vehicle-scene controller.
struct Scene {
    explicit Scene(int carCount) {
        for (int i = 0; i < carCount; ++i) {
            // Cars are named car0, car1 and so on and stand 6 units apart along x, so they do not
            // start inside each other.
            cars.push_back(rig.AddParkedCar("car" + std::to_string(i), 6.0f * i));
        }
    }
    // Call this after the vehicles and start positions are placed, because the controller collects
    // them during the step below.
    GameController* Start() {
        controller = engine::GameObject::Create("GameController")->AddComponent<GameController>();
        rig.Steps(1);
        return controller;
    }
    // The instance is looked up on each call, since a test may destroy the player and a stored
    // pointer would dangle.
    PlayerController* Player() const { return PlayerController::Instance(); }

    // The rig is declared first, so it exists before the constructor adds cars and is destroyed
    // after the other members.
    ControlTestRig rig;
    std::vector<CarController*> cars;
    GameController* controller = nullptr;
};

TEST(GameController, CollectsTheScenesVehiclesAndPutsThePlayerIntoTheFirstCar) {
    Scene scene(2);
    // A vehicle that is not a car counts towards AllVehicles but not towards AllCars, hence 3 and
    // 2 below.
    game::VehicleController* plain = scene.rig.AddVehicle({.position = {-8.0f, 0.6f, 0.0f}});
    GameController* controller = scene.Start();
    EXPECT_EQ(controller->AllVehicles.size(), 3u);
    ASSERT_EQ(controller->AllCars.size(), 2u);
    EXPECT_EQ(controller->PlayerCar1(), scene.cars[0]);
    EXPECT_EQ(controller->AllVehicles.back().get(), plain);

    PlayerController* player = scene.Player();
    // The player is used through this pointer below, so the test stops here when none was made.
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(controller->Player1(), player);
    EXPECT_EQ(player->gameObject()->name(), "PlayerController_car0");
    EXPECT_TRUE(
        scene.rig.world().log().Contains(engine::LogLevel::Info, "Player for car0 is initialized"));
    EXPECT_TRUE(scene.cars[0]->IsPlayerVehicle());
    // The car has to take its commands from the input on the player's own child object, not just
    // be marked as the player's vehicle.
    EXPECT_EQ(scene.cars[0]->CarControl(), ControlTestRig::InputOf(*player));
}

struct NextCarCase {
    int cars;
    int startIndex;
    // The next index is (startIndex + 1) modulo the number of cars. With three cars, index 2 gives
    // 3 modulo 3, which is 0, and a single car follows itself.
    int expectedIndex;
};

class NextCar : public testing::TestWithParam<NextCarCase> {};

TEST_P(NextCar, SelectsTheFollowingCarAndWrapsAround) {
    const NextCarCase& c = GetParam();
    Scene scene(c.cars);
    GameController* controller = scene.Start();
    // The controller starts on car 0, so startIndex calls bring it to the car the case begins
    // with.
    for (int i = 0; i < c.startIndex; ++i) {
        controller->SetNextCar();
    }
    // Confirms the starting car, so that a failure below belongs to the one step under test.
    ASSERT_EQ(controller->PlayerCar1(), scene.cars[static_cast<size_t>(c.startIndex)]);
    controller->SetNextCar();
    CarController* expected = scene.cars[static_cast<size_t>(c.expectedIndex)];
    EXPECT_EQ(controller->PlayerCar1(), expected);
    EXPECT_EQ(scene.Player()->Vehicle(), expected);
    EXPECT_EQ(expected->CarControl(), ControlTestRig::InputOf(*scene.Player()));
    for (CarController* car : scene.cars) {
        // Looking at each car also shows that the previous one was let go, so there are never two
        // player vehicles.
        EXPECT_EQ(car->IsPlayerVehicle(), car == expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Cars, NextCar,
                         testing::Values(NextCarCase{1, 0, 0}, NextCarCase{3, 0, 1},
                                         NextCarCase{3, 1, 2}, NextCarCase{3, 2, 0}));

TEST(NextCar, TheNextCarKeySelectsTheNextCar) {
    Scene scene(2);
    GameController* controller = scene.Start();
    ControlTestRig::Press(game::CarControllerInput::kNextCarKey);
    scene.rig.Steps(1);
    EXPECT_EQ(controller->PlayerCar1(), scene.cars[1]);
}

TEST(NextCar, WithoutCarsItWarnsAndReturns) {
    Scene scene(0);
    GameController* controller = scene.Start();
    // An empty scene can still receive a car from the list of available vehicles, as the
    // SpawnedCar test shows. This makes sure that none was created.
    ASSERT_TRUE(controller->AllCars.empty());
    controller->SetNextCar();
    EXPECT_EQ(controller->PlayerCar1(), nullptr);
    EXPECT_TRUE(scene.rig.world().log().Contains(engine::LogLevel::Warning, "no car to select"));
}

// A scene without cars gets the first available vehicle that is a car.
class SpawnedCar : public testing::Test {
protected:
    // The list makes the controller pass over two entries: "missing" is not registered here, and
    // the crate exists but has no CarController. The third is the first usable one, so both kinds
    // of rejection are exercised before the car is made.
    void SetUp() override {
        game::TemplateCatalog::Register(engine::Template(
            "control-test-crate", [] { return engine::GameObject::Create("crate"); }));
        game::TemplateCatalog::Register(engine::Template("control-test-car", [] {
            engine::GameObject* body = engine::GameObject::Create("spawned");
            body->AddComponent<engine::Rigidbody>()->SetMass(800.0f);
            // Two forward ratios are enough for this car, which has to exist and be found but is
            // not driven.
            body->AddComponent<CarController>()->Gearbox.GearsRatio = {3.0f, 1.5f};
            return body;
        }));
        previous_ = game::B::GameSettings().AvailableVehicles;
        game::B::GameSettings().AvailableVehicles = {
            {"missing"}, {"control-test-crate"}, {"control-test-car"}};
    }
    // The settings are shared by the tests in this program, so the old list comes back even when a
    // check in the test fails.
    void TearDown() override { game::B::GameSettings().AvailableVehicles = previous_; }

private:
    std::vector<game::TemplateReference> previous_;
};

TEST_F(SpawnedCar, IsCreatedAtTheFirstStartPositionWhenThereIsOne) {
    // Each pass builds its own scene, so the start position of the second pass cannot affect the
    // first.
    for (bool withStart : {false, true}) {
        Scene scene(0);
        if (withStart) {
            engine::GameObject* start = engine::GameObject::Create("start");
            // The tag is what makes an object a start position; without such an object the car
            // appears at the origin.
            start->SetTag("Respawn");
            start->transform().SetPosition({5.0f, 1.0f, 7.0f});
        }
        GameController* controller = scene.Start();
        CarController* car = controller->PlayerCar1();
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->gameObject()->name(), "spawned");
        EXPECT_EQ(controller->AllCars.size(), 1u);
        EXPECT_EQ(controller->AllVehicles.size(), 1u);
        EXPECT_EQ(controller->StartPositions.size(), withStart ? 1u : 0u);
        const engine::Vector3 expected =
            withStart ? engine::Vector3{5.0f, 1.0f, 7.0f} : engine::Vector3{0.0f};
        // One step has already run, so the tolerance leaves room for a small movement of the body.
        EXPECT_NEAR(engine::Distance(car->transform().position(), expected), 0.0f, 0.05f);
        // The crate was rejected for not being a car, and no copy of it may be left behind in the
        // scene.
        EXPECT_EQ(engine::GameObject::Find("crate"), nullptr);
        EXPECT_EQ(scene.Player()->Vehicle(), car);
    }
}

struct TimeScaleCase {
    float start;
    float delta;
    float expected;
    // The label is expected for any scale other than 1, below it as well as above.
    bool labelShown;
};

class TimeScale : public testing::TestWithParam<TimeScaleCase> {};

TEST_P(TimeScale, StaysWithinItsBoundsAndShowsItselfWhenNotOne) {
    const TimeScaleCase& c = GetParam();
    Scene scene(1);
    engine::GameObject* labelObject = engine::GameObject::Create("TimeScale");
    auto* label = labelObject->AddComponent<engine::Text>();
    GameController* controller = scene.Start();
    // The label is attached after the first step, so ChangeTimeScale has to update its text and
    // visibility itself.
    controller->TimeScaleText = label;
    engine::Time::SetTimeScale(c.start);
    controller->ChangeTimeScale(c.delta);
    EXPECT_NEAR(engine::Time::timeScale(), c.expected, 1e-5f);
    // Going from 1.1 down by 0.1 has to count as exactly 1 for the label, although such a
    // subtraction of floats may leave a small remainder.
    EXPECT_EQ(labelObject->activeSelf(), c.labelShown);
    if (c.labelShown) {
        EXPECT_EQ(label->text, "Time scale: " + fmt::format("{:g}", engine::Time::timeScale()));
    }
    // The time scale is set through a static call, so it returns to 1 instead of slowing down or
    // speeding up the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

// The scale stays between 0.1 and 2: 2 plus 0.1 remains 2, 0.15 minus 0.1 would be 0.05 and
// becomes 0.1, and 1 minus 5 also ends at 0.1. The steps from 1 to 1.1 and back stay inside and
// are not clamped.
INSTANTIATE_TEST_SUITE_P(Bounds, TimeScale,
                         testing::Values(TimeScaleCase{2.0f, 0.1f, 2.0f, true},
                                         TimeScaleCase{0.1f, -0.1f, 0.1f, true},
                                         TimeScaleCase{0.15f, -0.1f, 0.1f, true},
                                         TimeScaleCase{1.0f, 0.1f, 1.1f, true},
                                         TimeScaleCase{1.1f, -0.1f, 1.0f, false},
                                         TimeScaleCase{1.0f, -5.0f, 0.1f, true}));

TEST(TimeScale, TheEqualsAndMinusKeysStepIt) {
    Scene scene(1);
    scene.Start();
    ControlTestRig::Press(KeyCode::Equals);
    scene.rig.Steps(1);
    EXPECT_NEAR(engine::Time::timeScale(), 1.1f, 1e-5f);
    ControlTestRig::Release(KeyCode::Equals);
    ControlTestRig::Press(KeyCode::Minus);
    scene.rig.Steps(1);
    ControlTestRig::Release(KeyCode::Minus);
    // The release and the new press reach the same step and still have to count as a second press.
    // The scale goes from 1.1 to 1.0 with the first one and to 0.9 with this one.
    ControlTestRig::Press(KeyCode::Minus);
    scene.rig.Steps(1);
    EXPECT_NEAR(engine::Time::timeScale(), 0.9f, 1e-5f);
    engine::Time::SetTimeScale(1.0f);
}

// A component bound along with the player, counting its bindings.
class Follower : public game::InitializePlayer {
public:
    // The call is counted and then passed on, because the base class does the actual binding that
    // Vehicle() and IsInitialized() report.
    bool Initialize(game::VehicleController* vehicle) override {
        ++bindings;
        return InitializePlayer::Initialize(vehicle);
    }
    void Uninitialize() override {
        ++unbindings;
        InitializePlayer::Uninitialize();
    }
    int bindings = 0;
    int unbindings = 0;
};

TEST(PlayerController, BindsItsObjectsOnEnterAndLetsThemGoOnExit) {
    Scene scene(1);
    scene.Start();
    PlayerController* player = scene.Player();
    auto* follower = engine::GameObject::Create("Follower")->AddComponent<Follower>();
    // The follower joins after the player is already bound to the car, so it has no vehicle until
    // EnterInCar binds the listed objects.
    player->InitializeObjects.emplace_back(follower);
    CarController* car = scene.cars[0];
    player->EnterInCar(car);
    EXPECT_TRUE(player->CanExitFromCar());
    EXPECT_EQ(follower->Vehicle(), car);
    EXPECT_TRUE(car->IsPlayerVehicle());

    std::vector<CarController*> exited;
    player->OnExitAction.Add([&exited](CarController* left) { exited.push_back(left); });
    // Parked cars start with the engine off. It has to be running first, or the check that leaving
    // switches it off would prove nothing.
    car->StartEngine();
    scene.rig.Seconds(1.0f);
    ASSERT_TRUE(car->EngineIsOn());
    player->ExitFromCar();
    EXPECT_EQ(exited, std::vector<CarController*>{car});
    EXPECT_FALSE(car->EngineIsOn());
    EXPECT_FALSE(car->IsPlayerVehicle());
    // The car must drop its control source as well, or it would go on taking commands from a
    // player who has left.
    EXPECT_EQ(car->CarControl(), nullptr);
    EXPECT_FALSE(follower->IsInitialized());
    // Leaving deactivates the bound objects along with the player, not just their link to the car.
    EXPECT_FALSE(follower->gameObject()->activeSelf());
    EXPECT_FALSE(player->gameObject()->activeSelf());

    // Leaving again, with nothing entered, does nothing.
    player->ExitFromCar();
    EXPECT_EQ(exited.size(), 1u);
    // The number is a total over the whole test, not a count for the last call.
    EXPECT_EQ(follower->unbindings, 2);
}

TEST(PlayerController, TheLeaveKeyLeavesTheCar) {
    Scene scene(1);
    scene.Start();
    PlayerController* player = scene.Player();
    player->EnterInCar(scene.cars[0]);
    // The key is handled by the bound input during the step, so this takes the same way out as a
    // player would, without calling ExitFromCar directly.
    ControlTestRig::Press(KeyCode::F);
    scene.rig.Steps(1);
    EXPECT_FALSE(player->IsInitialized());
    EXPECT_FALSE(scene.cars[0]->IsPlayerVehicle());
}

TEST(PlayerController, BindingToNoVehicleDestroysThePlayer) {
    Scene scene(1);
    scene.Start();
    scene.Player()->Initialize(nullptr);
    // The player object is gone after this step. Both the instance and the named object are looked
    // up again, since pointers taken earlier would no longer be valid.
    scene.rig.Steps(1);
    EXPECT_EQ(PlayerController::Instance(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("PlayerController_car0"), nullptr);
}

TEST(PlayerController, DestroyingItClearsThePlayerVehicle) {
    Scene scene(1);
    scene.Start();
    ASSERT_TRUE(scene.cars[0]->IsPlayerVehicle());
    // Immediate destruction leaves no step in which to tidy up, so the car has to be released
    // while the player is being destroyed.
    engine::Object::DestroyImmediate(scene.Player()->gameObject());
    EXPECT_FALSE(scene.cars[0]->IsPlayerVehicle());
    EXPECT_EQ(PlayerController::Instance(), nullptr);
}

}  // namespace
}  // namespace control_tests

namespace control_tests {
namespace {

TEST(GameController, RestartLoadsTheActiveSceneAgain) {
    testing_support::HeadlessWorld world;
    static int builds = 0;
    // A static variable is initialised once per process, so it needs this reset for repeated runs
    // of the test. Being static, it can be used in the scene function without a capture and stays
    // valid for as long as that function is registered.
    builds = 0;
    engine::SceneManager::RegisterScene(60, "control-restart", [](engine::Scene&) {
        ++builds;
        engine::GameObject::Create("GameController")->AddComponent<GameController>();
    });
    ASSERT_TRUE(world.runtime().LoadFirstScene(60));
    world.Step();
    // The restart is requested here and has to be done by the end of the next step. The counter
    // then reads 2, one build for the first load and one for the reload.
    GameController::Instance()->RestartScene();
    world.Step();
    EXPECT_EQ(builds, 2);
    // Reloading has to return to the same scene, not move on to another index.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 60);
}

}  // namespace
}  // namespace control_tests

namespace control_tests {
namespace {

TEST(NextCar, FromTheMotorcycleTheKeysDriveTheCar) {
    ControlTestRig rig;
    game::BikeController* bike = rig.AddBike({.position = {0.0f, 0.45f, 0.0f}});
    CarController* car = rig.AddParkedCar("car", 6.0f);
    auto* controller = engine::GameObject::Create("GameController")->AddComponent<GameController>();
    // The bike is chosen before the first step. Otherwise the controller would give the player the
    // first car, and the change from bike to car would not be tested.
    controller->SetPlayerCar1(bike);
    rig.Seconds(0.5f);
    // Guards the starting point: the rest has meaning only if the player really sits on the bike.
    ASSERT_EQ(PlayerController::Instance()->Vehicle(), bike);
    ControlTestRig::Press(game::CarControllerInput::kNextCarKey);
    rig.Steps(1);
    // The key is released before driving starts, so the two seconds below hold W and nothing else.
    ControlTestRig::Release(game::CarControllerInput::kNextCarKey);
    ControlTestRig::Press(KeyCode::W);
    rig.Seconds(2.0f);
    EXPECT_EQ(car->CarControl(), ControlTestRig::InputOf(*PlayerController::Instance()));
    // The bike gives up its control source and stops its engine, so W cannot move both vehicles.
    EXPECT_EQ(bike->CarControl(), nullptr);
    EXPECT_FALSE(bike->EngineIsOn());
    // The car was parked with its engine off, so gaining speed shows that the switch made it ready
    // to drive and that W reaches it.
    EXPECT_GT(car->CurrentSpeed(), 2.0f);
}

}  // namespace
}  // namespace control_tests
