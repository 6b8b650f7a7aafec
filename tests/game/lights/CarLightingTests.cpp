/*
 * Drives CarLighting through its commands and checks the lamps, the turn state and the events it
 * raises. Most tests build a bare vehicle object with lamps under it, issue a command, step a
 * headless world and compare whole lamp groups. The last test puts the same lamps on a simulated
 * car, so that braking, gear changes and the player flag reach them through the car. Lamps are put
 * under the root before the lighting component is added, and the event log in LampSet lets a test
 * count what one command caused.
 */
#include "../vehicle/VehicleTestRig.h"
#include "LampRig.h"
#include "game/lights/CarLighting.h"
#include "game/lights/LightObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace lights_tests {
namespace {

using game::CarLighting;
using game::CarLightType;
using game::LightObject;
using game::TurnsStates;
using testing_support::HeadlessWorld;

// A lighting with two lamps of each group, as a car has.
struct LampSet {
    engine::GameObject* root = nullptr;
    CarLighting* lighting = nullptr;
    std::vector<LightObject*> head, brake, left, right, reverse;
    // Holds the events in the order they were raised, so a test can check how many a command
    // caused as well as which came last.
    std::vector<std::pair<CarLightType, bool>> raised;
};

// Needs set.root to be in place already, because the lamps and the lighting both go onto it. The
// lamps come first, so the lighting joins a vehicle that has its children. Without headlights the
// head group stays empty, and calling front() on it is then not allowed.
void Fill(LampSet& set, const LampGlass& glass, bool withHeadlights = true) {
    const auto add = [&](std::vector<LightObject*>& group, CarLightType type, int count) {
        for (int i = 0; i < count; ++i) {
            group.push_back(MakeLamp(glass, {.type = type}, set.root));
        }
    };
    add(set.head, CarLightType::Main, withHeadlights ? 2 : 0);
    add(set.brake, CarLightType::Brake, 2);
    add(set.left, CarLightType::TurnLeft, 2);
    add(set.right, CarLightType::TurnRight, 2);
    add(set.reverse, CarLightType::Reverse, 2);
    set.lighting = set.root->AddComponent<CarLighting>();
    set.lighting->OnSetActiveLight.Add(
        [&set](CarLightType type, bool value) { set.raised.emplace_back(type, value); });
}

LampSet MakeLampSet(const LampGlass& glass, bool withHeadlights = true) {
    LampSet set;
    set.root = engine::GameObject::Create("Vehicle");
    Fill(set, glass, withHeadlights);
    return set;
}

// An empty group passes for either value of `on`, so the answer means something only for groups
// that Fill gave lamps.
bool AllOn(const std::vector<LightObject*>& lamps, bool on) {
    for (const LightObject* lamp : lamps) {
        if (lamp->LightIsOn() != on) {
            return false;
        }
    }
    return true;
}

// The times (s) at which the lamps of a group came on over `seconds`.
std::vector<float> OnsetsOver(HeadlessWorld& world, const std::vector<LightObject*>& lamps,
                              double seconds) {
    std::vector<float> onsets;
    // The group must not be empty. Its first lamp stands for all of it, and the loop compares the
    // last lamp with it on every frame.
    bool wasOn = lamps.front()->LightIsOn();
    // A lamp that is lit on entry counts as an onset now, so a call made right after the signal is
    // enabled includes the first blink.
    if (wasOn) {
        onsets.push_back(engine::Time::time());
    }
    // Adding a half before the cast rounds to the nearest frame, so a quotient that lands just
    // under a whole number does not lose one. At 1/60 s a frame, 3.5 s gives 210.
    const int frames = static_cast<int>(seconds / HeadlessWorld::kFrameTime + 0.5);
    for (int i = 0; i < frames; ++i) {
        world.Step();
        const bool on = lamps.front()->LightIsOn();
        EXPECT_EQ(lamps.back()->LightIsOn(), on) << "the lamps of a side blink together";
        // Only the change from dark to lit counts. Without wasOn, every lit frame would be taken
        // for a new blink.
        if (on && !wasOn) {
            onsets.push_back(engine::Time::time());
        }
        wasOn = on;
    }
    return onsets;
}

TEST(CarLighting, ATurnSignalBlinksOnceASecondAndASecondPressEndsIt) {
    HeadlessWorld world;
    LampGlass glass;
    LampSet set = MakeLampSet(glass);
    set.lighting->TurnsEnable(TurnsStates::Left);
    EXPECT_EQ(set.lighting->CurrentTurnsState, TurnsStates::Left);
    const std::vector<float> onsets = OnsetsOver(world, set.left, 3.5);
    // The four onsets are the one at the press itself and those about 1, 2 and 3 s later. The next
    // would come at 4 s, beyond the 3.5 s watched.
    ASSERT_EQ(onsets.size(), 4u);
    for (size_t i = 1; i < onsets.size(); ++i) {
        // Onsets are seen only at whole frames, so a gap may be a frame longer or shorter than a
        // second. One and a half frames allow for that plus float error.
        EXPECT_NEAR(onsets[i] - onsets[i - 1], 1.0f, 1.5f * HeadlessWorld::kFrameTime);
    }
    EXPECT_TRUE(AllOn(set.right, false));
    // Drops what was logged so far, so the size check below counts only the events of the second
    // press.
    set.raised.clear();
    set.lighting->TurnsEnable(TurnsStates::Left);
    EXPECT_EQ(set.lighting->CurrentTurnsState, TurnsStates::Off);
    ASSERT_EQ(set.raised.size(), 1u);
    EXPECT_EQ(set.raised.front(), std::make_pair(CarLightType::TurnLeft, false));
    // Two seconds would hold at least one onset if the blinking were still running behind the Off
    // state.
    EXPECT_TRUE(OnsetsOver(world, set.left, 2.0).empty());
    EXPECT_TRUE(AllOn(set.left, false));
}

TEST(CarLighting, LeftThenRightMovesStraightToTheRightSignal) {
    HeadlessWorld world;
    LampGlass glass;
    LampSet set = MakeLampSet(glass);
    set.lighting->TurnsEnable(TurnsStates::Left);
    world.StepSeconds(0.2);
    set.lighting->TurnsEnable(TurnsStates::Right);
    EXPECT_EQ(set.lighting->CurrentTurnsState, TurnsStates::Right);
    // No frame is stepped after the command, so the left lamps must go dark and the right ones
    // light up within the TurnsEnable call.
    EXPECT_TRUE(AllOn(set.left, false));
    EXPECT_TRUE(AllOn(set.right, true));
    // The right lamps are already lit, so the count starts with an onset at once, followed by
    // those near 1 and 2 s. Stopping at 2.9 s keeps the fourth out.
    EXPECT_EQ(OnsetsOver(world, set.right, 2.9).size(), 3u);
    EXPECT_TRUE(AllOn(set.left, false));
}

TEST(CarLighting, TheHazardLightsBlinkBothSidesTogether) {
    HeadlessWorld world;
    LampGlass glass;
    LampSet set = MakeLampSet(glass);
    set.lighting->TurnsEnable(TurnsStates::Alarm);
    EXPECT_EQ(set.raised.back(), std::make_pair(CarLightType::Alarm, true));
    // 150 frames are 2.5 s, long enough to compare the two sides through both the lit and the dark
    // parts of several blinks.
    for (int frame = 0; frame < 150; ++frame) {
        world.Step();
        EXPECT_EQ(set.left.front()->LightIsOn(), set.right.front()->LightIsOn());
    }
    // The hazard lights are ended here through SetLights and not by a second TurnsEnable, so this
    // way must also bring the turn state back to Off.
    set.lighting->SetLights(CarLightType::Alarm, false);
    EXPECT_EQ(set.lighting->CurrentTurnsState, TurnsStates::Off);
    EXPECT_TRUE(AllOn(set.left, false));
    EXPECT_TRUE(AllOn(set.right, false));
}

TEST(CarLighting, TheLightsCommandTogglesHeadlightsAndIsIgnoredWithoutThem) {
    HeadlessWorld world;
    LampGlass glass;
    // With no headlights to switch, the command must leave the flag alone and raise no event, or
    // listeners would hear of a light that is not there.
    LampSet without = MakeLampSet(glass, false);
    without.lighting->SwitchMainLights();
    EXPECT_FALSE(without.lighting->MainLightsIsOn);
    EXPECT_TRUE(without.raised.empty());

    LampSet with = MakeLampSet(glass);
    with.lighting->SwitchMainLights();
    EXPECT_TRUE(with.lighting->MainLightsIsOn);
    EXPECT_TRUE(AllOn(with.head, true));
    EXPECT_EQ(with.raised.back(), std::make_pair(CarLightType::Main, true));
    // After everything is switched off, the next press turns them on again.
    with.lighting->SwithOffAllLights();
    EXPECT_TRUE(AllOn(with.head, false));
    // The toggle works from this flag. Were it left true, the next press would switch off lamps
    // that are already dark.
    EXPECT_FALSE(with.lighting->MainLightsIsOn);
    with.lighting->SwitchMainLights();
    EXPECT_TRUE(AllOn(with.head, true));
}

TEST(CarLighting, HeadlightsAskedForBeforeTheFirstFrameComeOnWhenTheVehicleStarts) {
    HeadlessWorld world;
    LampGlass glass;
    CarLighting* lighting = nullptr;
    LightObject* head = nullptr;
    // The whole vehicle is built inside one template, so the lighting wakes only after
    // MainLightsOnStart is set and the lamp hangs under the root.
    engine::Object::Instantiate(engine::Template("vehicle", [&] {
        engine::GameObject* root = engine::GameObject::Create("Vehicle");
        engine::GameObject* lamp = engine::GameObject::Create("Headlight");
        lamp->transform().SetParent(&root->transform(), false);
        // BuildLamp is used and not MakeLamp, which would instantiate a template of its own and
        // wake the lamp apart from the vehicle.
        head = BuildLamp(*lamp, glass, {.type = CarLightType::Main});
        lighting = root->AddComponent<CarLighting>();
        lighting->MainLightsOnStart = true;
        return root;
    }));
    world.Step();
    EXPECT_TRUE(lighting->MainLightsIsOn);
    EXPECT_TRUE(head->LightIsOn());
    EXPECT_TRUE(head->LightGO->enabled());
}

TEST(CarLighting, ReverseLampsAreOnExactlyInAReverseGear) {
    HeadlessWorld world;
    LampGlass glass;
    LampSet set = MakeLampSet(glass);
    // The order matters as well as the gears. Reverse is entered twice and left once to neutral
    // and once to a forward gear, so both switching on and switching off are seen. Gear -2 shows
    // that the test is for a negative gear and not for -1 alone.
    for (const auto& [gear, on] : std::vector<std::pair<int, bool>>{
             {-1, true}, {0, false}, {-1, true}, {1, false}, {3, false}, {-2, true}}) {
        set.lighting->OnChangeGear(gear);
        EXPECT_TRUE(AllOn(set.reverse, on)) << "gear " << gear;
    }
}

TEST(CarLighting, EveryCommandReachesTheChainedLighting) {
    HeadlessWorld world;
    LampGlass glass;
    const std::vector<std::pair<const char*, std::function<void(CarLighting&)>>> commands = {
        {"headlights", [](CarLighting& l) { l.SetActiveMainLights(true); }},
        {"brake", [](CarLighting& l) { l.SetActiveBrake(true); }},
        {"reverse", [](CarLighting& l) { l.SetActiveReverse(true); }},
        {"left", [](CarLighting& l) { l.TurnsEnable(TurnsStates::Left); }},
        {"right", [](CarLighting& l) { l.SetLights(CarLightType::TurnRight, true); }},
    };
    // Each command gets a new car and trailer, so lamps lit by one command cannot hide the failure
    // of the next.
    for (const auto& [name, command] : commands) {
        LampSet car = MakeLampSet(glass);
        LampSet trailer = MakeLampSet(glass);
        car.lighting->SetAdditionalLighting(trailer.lighting);
        command(*car.lighting);
        // Reads the first lamp of each group into five flags in the fixed order head, brake, left,
        // right, reverse. Every group must have lamps, which MakeLampSet ensures by default.
        const auto lit = [](const LampSet& set) {
            std::vector<bool> on;
            for (const auto* group : {&set.head, &set.brake, &set.left, &set.right, &set.reverse}) {
                on.push_back(group->front()->LightIsOn());
            }
            return on;
        };
        EXPECT_EQ(lit(trailer), lit(car)) << name;
        // Comparing the logs as well shows that the trailer raises the same events in the same
        // order, not merely that its lamps end up alike.
        EXPECT_EQ(trailer.raised, car.raised) << name;
        car.lighting->SwithOffAllLights();
        EXPECT_EQ(lit(trailer), std::vector<bool>(5, false)) << name;
    }
}

// Each lighting names the other as its additional one, so a command passed on blindly would go
// round for ever. The turn state also shows a repeat, because a second Left on the same lighting
// would switch it back to Off. One event on each side means that the command went from a to b and
// stopped there.
TEST(CarLighting, AChainThatLoopsBackReachesEachLightingOnce) {
    HeadlessWorld world;
    LampGlass glass;
    LampSet a = MakeLampSet(glass);
    LampSet b = MakeLampSet(glass);
    a.lighting->SetAdditionalLighting(b.lighting);
    b.lighting->SetAdditionalLighting(a.lighting);
    a.lighting->TurnsEnable(TurnsStates::Left);
    EXPECT_EQ(a.lighting->CurrentTurnsState, TurnsStates::Left);
    EXPECT_EQ(b.lighting->CurrentTurnsState, TurnsStates::Left);
    EXPECT_EQ(a.raised.size(), 1u);
    EXPECT_EQ(b.raised.size(), 1u);
}

TEST(CarLighting, BrakeLampsFollowTheCarsBrakeAndThePlayersLampsRankFirst) {
    vehicle_tests::VehicleTestRig rig;
    game::CarController* car = rig.AddCar();
    LampGlass glass;
    LampSet set;
    set.root = car->gameObject();
    // Fill is called directly because the root is the car's own object, which is how the lighting
    // comes to find its car.
    Fill(set, glass);
    EXPECT_EQ(set.lighting->Car(), car);
    vehicle_tests::TestControl* control = vehicle_tests::VehicleTestRig::ControlOf(*car);
    // Rolling forwards, so the pedal brakes rather than reverses.
    control->acceleration = 1.0f;
    rig.Seconds(3.0f);
    control->acceleration = 0.0f;
    EXPECT_TRUE(AllOn(set.brake, false));
    // Two rounds show that the lamps follow the pedal every time. The 0.3 s let the control input
    // pass through the simulated car before the lamps are read.
    for (const bool braking : {true, false, true, false}) {
        control->brake = braking ? 1.0f : 0.0f;
        rig.Seconds(0.3f);
        EXPECT_EQ(set.lighting->InBrake, braking);
        EXPECT_TRUE(AllOn(set.brake, braking)) << "braking " << braking;
    }
    EXPECT_EQ(set.head.front()->LightGO->importance, 0.0f);
    car->SetIsPlayerVehicle(true);
    // The new importance is expected only after a frame has passed, not straight from the call
    // that sets the player flag.
    rig.Steps(1);
    EXPECT_EQ(set.head.front()->LightGO->importance, CarLighting::kPlayerHeadlightImportance);
    EXPECT_EQ(set.brake.front()->LightGO->importance, CarLighting::kPlayerLampImportance);
    // The gear is set on the car and not on the lighting, so this covers the link between them.
    // The lamps must answer without a frame in between.
    car->SetCurrentGear(-1);
    EXPECT_TRUE(AllOn(set.reverse, true));
    car->SetCurrentGear(1);
    EXPECT_TRUE(AllOn(set.reverse, false));
}

}  // namespace
}  // namespace lights_tests
