/*
 * Checks that vehicles carry the right lamps and effects and that the lamps follow keys, brake,
 * gear and scene. Bare templates are instantiated in a HeadlessWorld to count their parts, while
 * behaviour is tested on a MotorcycleTrack by pressing keys, letting time pass and reading the
 * player's CarLighting. A lamp has two layers: LightObject says whether it is on, and some lamps
 * also have a real light in LightGO with its own enabled flag. Most checks read the first layer
 * for a whole group, and a few confirm that the real light agrees.
 */
#include "MotorcycleTrack.h"
#include "content/templates/CarTemplate.h"
#include "content/templates/MotorcycleTemplate.h"
#include "content/templates/PoliceLightTemplate.h"
#include "game/effects/CarVFX.h"
#include "game/effects/VehicleVFX.h"
#include "game/lights/CarLighting.h"
#include "game/lights/LightObject.h"
#include "game/lights/PoliceLight.h"
#include "game/vehicle/CarController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TrailRenderer.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace content_tests {
namespace {

using engine::KeyCode;
using game::CarLighting;
using game::LightObject;

using Group = std::vector<engine::Ref<LightObject>>;

// An empty group fails for either value of `on`, so a vehicle without the lamps cannot pass by
// accident, and a null lamp fails too. Asking for false is not the opposite of asking for true:
// with one lamp lit and one dark, both calls return false.
bool AllOn(const Group& lamps, bool on) {
    for (const auto& lamp : lamps) {
        if (!lamp || lamp->LightIsOn() != on) {
            return false;
        }
    }
    return !lamps.empty();
}

// The reference points into the player's vehicle, so it must not outlive `track`.
CarLighting& LightsOf(MotorcycleTrack& track) {
    CarLighting* lighting = track.player->GetComponent<CarLighting>();
    EXPECT_NE(lighting, nullptr);
    return *lighting;
}

// Holds the template's function, not its result, so the test can call it after the world for that
// row exists. Rows are filled by position and must keep this field order. For the motorcycle, 1 +
// 1 + 2 + 2 + 0 gives six grouped lamps, of which two have a real light.
struct LampCount {
    const engine::Template& (*source)();
    size_t main, brake, left, right, reverse;
    // Lamps with a real light behind them.
    size_t lit;
    // True if the effects component must be a CarVFX, false if it must be some other VehicleVFX.
    bool engineEffects;
};

TEST(VehicleLamps, EachVehicleCarriesItsLampsAllOffAndItsEffects) {
    for (const LampCount& expected : std::vector<LampCount>{
             {content::MotorcycleTemplate, 1, 1, 2, 2, 0, 2, true},
             {content::BicycleTemplate, 2, 0, 0, 0, 0, 1, false},
             {content::CarTemplate, 2, 2, 2, 2, 2, 3, true},
         }) {
        // A fresh world for each row, so no vehicle from the row before is left in it.
        testing_support::HeadlessWorld world;
        engine::GameObject* vehicle = engine::Object::Instantiate(expected.source());
        const std::string name = vehicle->name();
        const auto* lighting = vehicle->GetComponent<CarLighting>();
        ASSERT_NE(lighting, nullptr) << name;
        EXPECT_EQ(lighting->MainLights.size(), expected.main) << name;
        EXPECT_EQ(lighting->BrakeLights.size(), expected.brake) << name;
        EXPECT_EQ(lighting->LeftTurnLights.size(), expected.left) << name;
        EXPECT_EQ(lighting->RightTurnLights.size(), expected.right) << name;
        EXPECT_EQ(lighting->ReverseLights.size(), expected.reverse) << name;
        size_t lit = 0;
        for (const LightObject* lamp : vehicle->GetComponentsInChildren<LightObject>(true)) {
            EXPECT_FALSE(lamp->LightIsOn()) << name << " " << lamp->gameObject()->name();
            // LightGO is optional: a lamp without it still switches on and off but is not counted
            // as lit. Where it exists it must start disabled, or the lamp would shine while
            // reporting that it is off.
            if (lamp->LightGO) {
                ++lit;
                EXPECT_FALSE(lamp->LightGO->enabled()) << name << " " << lamp->gameObject()->name();
            }
        }
        EXPECT_EQ(lit, expected.lit) << name;
        const auto* effects = vehicle->GetComponentInChildren<game::VehicleVFX>(true);
        ASSERT_NE(effects, nullptr) << name;
        EXPECT_NE(effects->TrailRef.get(), nullptr) << name;
        EXPECT_NE(effects->DefaultCollisionParticles.get(), nullptr) << name;
        // The cast gives null for effects that are not a CarVFX, as expected of the bicycle, so
        // the particle lists are read only when it succeeds.
        const auto* engineEffects = dynamic_cast<const game::CarVFX*>(effects);
        EXPECT_EQ(engineEffects != nullptr, expected.engineEffects) << name;
        if (engineEffects) {
            EXPECT_EQ(engineEffects->ExhaustParticles.size(), 1u) << name;
            EXPECT_EQ(engineEffects->BackFireParticles.size(), 1u) << name;
            EXPECT_EQ(engineEffects->BoostParticles.size(), 1u) << name;
        }
    }
}

TEST(VehicleLamps, TheHeadlightKeyTogglesTheBeamThatOutranksTheCityLights) {
    MotorcycleTrack track;
    CarLighting& lights = LightsOf(track);
    ASSERT_EQ(lights.MainLights.size(), 1u);
    engine::Light* beam = lights.MainLights.front()->LightGO.get();
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->type, engine::LightType::Spot);
    EXPECT_GT(beam->importance, 0.0f);
    // The lamp starts off, so the first tap must light it. The third tap shows that switching off
    // leaves the key working.
    for (const bool on : {true, false, true}) {
        track.Tap(KeyCode::H);
        EXPECT_EQ(lights.MainLightsIsOn, on);
        EXPECT_EQ(beam->enabled(), on);
    }
}

TEST(VehicleLamps, TheTurnSignalKeyBlinksOnceASecondAndASecondPressEndsIt) {
    MotorcycleTrack track;
    CarLighting& lights = LightsOf(track);
    track.Tap(KeyCode::Q);
    EXPECT_EQ(lights.CurrentTurnsState, game::TurnsStates::Left);
    // Counts changes from dark to lit. `was` starts as lit, so the flash that begins with the key
    // press is not counted.
    int onsets = 0;
    bool was = AllOn(lights.LeftTurnLights, true);
    EXPECT_TRUE(was) << "the signal starts lit";
    // 175 steps of 0.02 s make 3.5 s. Stopping halfway between the third onset and the fourth
    // keeps a slight drift in the timing from changing the count.
    for (int step = 0; step < 175; ++step) {
        track.Seconds(MotorcycleTrack::kStep);
        const bool on = AllOn(lights.LeftTurnLights, true);
        EXPECT_TRUE(AllOn(lights.RightTurnLights, false));
        onsets += on && !was ? 1 : 0;
        was = on;
    }
    // 3.5 s after the press: lit again at 1, 2 and 3 s.
    EXPECT_EQ(onsets, 3);
    track.Tap(KeyCode::Q);
    EXPECT_EQ(lights.CurrentTurnsState, game::TurnsStates::Off);
    // Ends about 5 s after the first press, when a signal that had kept its one-second beat would
    // be lighting up again, so a blinker that was not really stopped shows here.
    track.Seconds(1.5);
    EXPECT_TRUE(AllOn(lights.LeftTurnLights, false));
    // The hazard key blinks both sides; the wheelie key does not touch the lights.
    track.Tap(KeyCode::Z);
    EXPECT_EQ(lights.CurrentTurnsState, game::TurnsStates::Alarm);
    track.Tap(KeyCode::X);
    EXPECT_EQ(lights.CurrentTurnsState, game::TurnsStates::Alarm);
    track.Tap(KeyCode::E);
    // A turn key pressed during the hazard signal replaces it instead of switching it off.
    EXPECT_EQ(lights.CurrentTurnsState, game::TurnsStates::Right);
}

TEST(VehicleLamps, BrakeLampsFollowTheBrakeOnTheMotorcycle) {
    MotorcycleTrack track;
    CarLighting& lights = LightsOf(track);
    // The bike has to be rolling forward, since the same key can also mean reversing. The presses
    // below are short enough to keep it moving: even at 10 m/s², two of 0.2 s take only 4 m/s off
    // the 15.
    ASSERT_TRUE(track.RideUpTo(15.0f));
    EXPECT_TRUE(AllOn(lights.BrakeLights, false));
    // The second round shows that a release leaves the lamps ready to light again.
    for (int round = 0; round < 2; ++round) {
        track.Press(KeyCode::S);
        track.Seconds(0.2);
        EXPECT_TRUE(AllOn(lights.BrakeLights, true)) << "round " << round;
        track.Release(KeyCode::S);
        track.Seconds(0.2);
        EXPECT_TRUE(AllOn(lights.BrakeLights, false)) << "round " << round;
    }
}

TEST(VehicleLamps, TheCarsReverseLampsComeOnWhenItBacksUp) {
    MotorcycleTrack track(false, "car");
    CarLighting& lights = LightsOf(track);
    EXPECT_TRUE(AllOn(lights.ReverseLights, false));
    track.Press(KeyCode::S);
    track.Seconds(2.0);
    // From a standstill the key selects reverse, which shows as a negative gear. Checking it first
    // separates a car that never shifted from lamps that missed the shift.
    EXPECT_LT(track.player->CurrentGear(), 0);
    EXPECT_TRUE(AllOn(lights.ReverseLights, true));
    EXPECT_TRUE(lights.ReverseLights.front()->LightGO->enabled());
    // The pedal that backs the car up is no brake.
    EXPECT_TRUE(AllOn(lights.BrakeLights, false));
    track.Release(KeyCode::S);
    track.Press(KeyCode::W);
    track.Seconds(2.0);
    EXPECT_TRUE(AllOn(lights.ReverseLights, false));
}

TEST(VehicleLamps, TheDuskTrackStartsWithThePlayersHeadlightOnUnderALowSun) {
    MotorcycleTrack track(false, "motorcycle", "test-track-dusk");
    // Goes through every vehicle in the scene, not just the player's: `player` doubles as the
    // expected state, so the others must have all their main lamps off. AllOn rejects empty
    // groups, so each vehicle also needs at least one main lamp.
    for (game::CarController* vehicle : engine::Object::FindObjectsOfType<game::CarController>()) {
        const auto* lighting = vehicle->GetComponent<CarLighting>();
        ASSERT_NE(lighting, nullptr);
        const bool player = vehicle == track.player;
        EXPECT_EQ(lighting->MainLightsIsOn, player) << vehicle->gameObject()->name();
        EXPECT_TRUE(AllOn(lighting->MainLights, player)) << vehicle->gameObject()->name();
    }
    const engine::Light* sun = engine::RenderWorld::Get().sun();
    ASSERT_NE(sun, nullptr);
    EXPECT_LT(sun->intensity, 1.0f);
    // The forward vector has length one, so its y is the sine of the angle at which the light
    // falls. Between -0.3 and 0 it shines downward from less than about 17.5 degrees above the
    // horizon.
    EXPECT_LT(sun->transform().forward().y, 0.0f);
    EXPECT_GT(sun->transform().forward().y, -0.3f);
}

TEST(PoliceLightTemplate, ItsTwoLightsAlternateOncePlayedAndItCarriesASiren) {
    testing_support::HeadlessWorld world;
    engine::GameObject* bar = engine::Object::Instantiate(content::PoliceLightTemplate());
    auto* police = bar->GetComponent<game::PoliceLight>();
    ASSERT_NE(police, nullptr);
    ASSERT_NE(police->light1.get(), nullptr);
    ASSERT_NE(police->light2.get(), nullptr);
    ASSERT_NE(police->Play.get(), nullptr);
    EXPECT_FALSE(police->Play->isPlaying());
    // A full second passes with OnPlay still unset, so a bar that alternated from the start would
    // probably be caught, and the resting state of first light on, second off is confirmed.
    world.StepSeconds(1.0);
    EXPECT_TRUE(police->light1->enabled());
    EXPECT_FALSE(police->light2->enabled());
    police->OnPlay = true;
    int flips = 0;
    // Read before the first frame, so the resting state is not counted as a flip.
    bool was = police->light1->enabled();
    for (int frame = 0; frame < 120; ++frame) {
        world.Step();
        // Checked on every frame, because counting the first light's flips alone would miss
        // moments with both lights on or both off.
        EXPECT_NE(police->light1->enabled(), police->light2->enabled());
        flips += police->light1->enabled() != was ? 1 : 0;
        was = police->light1->enabled();
    }
    // A range rather than one number, since a flip close to the end may fall just inside or just
    // outside the 120 frames.
    EXPECT_GE(flips, 3);
    EXPECT_LE(flips, 4);
}

}  // namespace
}  // namespace content_tests
