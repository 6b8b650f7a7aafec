/*
 * Checks how a component is bound to a vehicle and released again, first for the general binding
 * and then for the vehicle input built on it. Binding can be asked for directly through Initialize
 * or left to the first frame by setting TargetVehicle. It also drives the active state of the
 * component's object: bound means switched on, unbound by Uninitialize means switched off. The
 * vehicle input additionally takes and gives up the car's control source.
 */
#include "game/control/CarControllerInput.h"
#include "game/control/ControlTestRig.h"
#include "game/control/InitializePlayer.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace control_tests {
namespace {

using game::CarControllerInput;
using game::InitializePlayer;

TEST(InitializePlayer, BindsAVehicleAndKnowsWhetherItIsACar) {
    ControlTestRig rig;
    game::CarController* car = rig.AddCar();
    game::VehicleController* plain = rig.AddVehicle({.position = {6.0f, 0.6f, 0.0f}});
    struct Case {
        game::VehicleController* vehicle;
        game::CarController* expectedCar;
    };
    // A plain vehicle binds just as well as a car, but Car() then stays null while Vehicle() holds
    // it. Callers that need car features must therefore test Car().
    for (const Case& c : {Case{car, car}, Case{plain, nullptr}}) {
        engine::GameObject* object = engine::GameObject::Create("Bound");
        // Starts switched off so that the later check shows Initialize turning the object on.
        object->SetActive(false);
        auto* bound = object->AddComponent<InitializePlayer>();
        EXPECT_TRUE(bound->Initialize(c.vehicle));
        EXPECT_TRUE(bound->IsInitialized());
        EXPECT_EQ(bound->Vehicle(), c.vehicle);
        EXPECT_EQ(bound->Car(), c.expectedCar);
        EXPECT_TRUE(object->activeSelf());
    }
}

TEST(InitializePlayer, AMissingVehicleIsLoggedAndLeavesItUnbound) {
    ControlTestRig rig;
    auto* bound = engine::GameObject::Create("Bound")->AddComponent<InitializePlayer>();
    EXPECT_FALSE(bound->Initialize(nullptr));
    EXPECT_FALSE(bound->IsInitialized());
    EXPECT_EQ(bound->Car(), nullptr);
    EXPECT_TRUE(rig.world().log().Contains(engine::LogLevel::Error,
                                           "Error initialize player: Car is null"));
}

TEST(InitializePlayer, UnbindingForgetsTheVehicleAndSwitchesTheObjectOff) {
    ControlTestRig rig;
    game::CarController* car = rig.AddCar();
    auto* bound = engine::GameObject::Create("Bound")->AddComponent<InitializePlayer>();
    ASSERT_TRUE(bound->Initialize(car));
    bound->Uninitialize();
    EXPECT_FALSE(bound->IsInitialized());
    EXPECT_EQ(bound->Vehicle(), nullptr);
    EXPECT_EQ(bound->Car(), nullptr);
    EXPECT_FALSE(bound->gameObject()->activeSelf());
}

TEST(InitializePlayer, BeforeTheFirstFrameItBindsItsTargetOrSwitchesOff) {
    ControlTestRig rig;
    game::CarController* car = rig.AddCar();
    // The casts give both list elements one type; a car pointer next to a bare nullptr would not
    // let the compiler deduce the list.
    for (game::VehicleController* target : {static_cast<game::VehicleController*>(car),
                                            static_cast<game::VehicleController*>(nullptr)}) {
        auto* bound = engine::GameObject::Create("Bound")->AddComponent<InitializePlayer>();
        // Nobody calls Initialize in this test. The target has to be in place before the first
        // frame, which binds it or, when it is null, switches the object off.
        bound->TargetVehicle = target;
        rig.Steps(1);
        EXPECT_EQ(bound->Vehicle(), target);
        EXPECT_EQ(bound->gameObject()->activeSelf(), target != nullptr);
    }
}

TEST(VehicleInputBinding, TheInputBecomesTheCarsControlSource) {
    ControlTestRig rig;
    game::CarController* car = rig.AddCar();
    CarControllerInput* input = rig.AddBoundInput(*car);
    EXPECT_EQ(car->CarControl(), input);
    EXPECT_TRUE(input->IsFirstPlayer());
}

TEST(VehicleInputBinding, UnbindingGivesUpTheControlSourceOnlyWhileItIsStillTheInput) {
    ControlTestRig rig;
    // The second pass hands the car to another control source before unbinding. The input must
    // then leave that source alone, or releasing an old input would cut off whoever took over.
    for (bool replacedMeanwhile : {false, true}) {
        game::CarController* car = rig.AddCar();
        CarControllerInput* input = rig.AddBoundInput(*car);
        auto* other = car->gameObject()->AddComponent<vehicle_tests::TestControl>();
        if (replacedMeanwhile) {
            car->SetCarControl(other);
        }
        input->Uninitialize();
        EXPECT_EQ(car->CarControl(), replacedMeanwhile ? other : nullptr);
        EXPECT_FALSE(input->IsInitialized());
    }
}

// The input was never bound to a vehicle, so the notification depends on destruction alone.
TEST(VehicleInputBinding, DestroyingTheInputRaisesItsDestroyNotification) {
    ControlTestRig rig;
    auto* input = engine::GameObject::Create("Input")->AddComponent<CarControllerInput>();
    int raised = 0;
    input->OnDestroyAction.Add([&raised] { ++raised; });
    engine::Object::DestroyImmediate(input->gameObject());
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace control_tests
