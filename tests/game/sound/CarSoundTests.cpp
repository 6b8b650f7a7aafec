/*
 * Checks how vehicle sounds are derived from slip, speed and engine revs, and how they behave on a
 * simulated car. The pure functions for volumes, levels and shares are tested with tables of
 * numbers. The other tests build a car with sound, set its controls or velocity, step the physics
 * and read the audio sources. Sources and clips must be assigned before the first steps, since the
 * components set themselves up then. Volumes are allowed to approach their targets over several
 * steps.
 */
#include "SoundingCar.h"

#include "game/sound/CarSFX.h"
#include "game/sound/VehicleSFX.h"
#include "game/vehicle/Wheel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::CarSFX;
using game::VehicleSFX;
using sound_tests::SoundingCar;

// The label becomes part of the test's name, so it must be unique within the table and hold
// nothing but letters and digits.
struct TyreCase {
    const char* label;
    float slip;
    float speed;
    float volume;
};

class TyreVolume : public testing::TestWithParam<TyreCase> {};

TEST_P(TyreVolume, FollowsSpeedUntilTheWheelsSlip) {
    const TyreCase& c = GetParam();
    EXPECT_NEAR(VehicleSFX::TargetTyreVolume(c.slip, c.speed), c.volume, 1e-5f);
}

// Below a slip of 0.9 the volume is speed / 30, held at 1: 15 gives 0.5, 3 gives 0.1 and 45 gives
// 1. From 0.9 on it is the slip minus 0.5 whatever the speed, so 0.95 gives 0.45, even though
// rolling at 15 would be louder.
INSTANTIATE_TEST_SUITE_P(Cases, TyreVolume,
                         testing::Values(TyreCase{"Rolling15", 0.0f, 15.0f, 0.5f},
                                         TyreCase{"RollingFast", 0.3f, 45.0f, 1.0f},
                                         TyreCase{"Standing", 0.0f, 0.0f, 0.0f},
                                         TyreCase{"Skid", 0.95f, 15.0f, 0.45f},
                                         TyreCase{"SkidOnTheSpot", 0.9f, 0.0f, 0.4f},
                                         TyreCase{"JustBelowSkid", 0.89f, 3.0f, 0.1f}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(TyreSound, AStandingTyreSpinsButDoesNotSlide) {
    game::Wheel wheel;
    wheel.ForwardSlipNormalized = 0.2f;
    wheel.SidewaysSlipNormalized = 6.0f;
    wheel.SlipNormalized = 6.0f;
    // At a speed of 0.3 the sideways slip of 6 is ignored and the forward slip of 0.2 is heard; at
    // 5 the full slip of 6 counts. Without this a parked car could squeal from sideways values
    // alone.
    EXPECT_FLOAT_EQ(VehicleSFX::HeardSlip(wheel, 0.3f), 0.2f) << "standing";
    EXPECT_FLOAT_EQ(VehicleSFX::HeardSlip(wheel, 5.0f), 6.0f) << "sliding";
    wheel.ForwardSlipNormalized = 4.0f;
    EXPECT_FLOAT_EQ(VehicleSFX::HeardSlip(wheel, 0.0f), 4.0f) << "a burnout on the spot";
}

TEST(TyreSound, AtFifteenMetresASecondItSettlesAtHalfVolume) {
    EXPECT_FLOAT_EQ(VehicleSFX::TyrePitch(0.5f), 0.95f);
    SoundingCar made;
    made.rig.Steps(10);
    made.car->RB()->SetVelocity(made.car->transform().forward() * 15.0f);
    made.control().acceleration = 0.3f;
    engine::AudioSource* tyres = made.sound->WheelsEffectSourceRef.get();
    float volume = 0.0f;
    // The volume moves towards its target step by step, so the value after the last of 40 steps is
    // the one compared.
    for (int step = 0; step < 40; ++step) {
        made.rig.Steps(1);
        volume = tyres->volume;
    }
    // The target is worked out from the speed the car has now, which need not still be 15 after
    // the steps. A slip of 0 stands for wheels that roll without skidding.
    const float expected = VehicleSFX::TargetTyreVolume(0.0f, made.car->CurrentSpeed());
    EXPECT_NEAR(volume, expected, 0.03f);
    // The pitch goes with the volume being played, not with the target, so the two stay matched
    // while the volume is still moving.
    EXPECT_NEAR(tyres->pitch, VehicleSFX::TyrePitch(volume), 1e-5f);
    EXPECT_EQ(tyres->clip->name(), "roll");
}

TEST(TyreSound, ASurfaceMetForTheFirstTimeGetsItsOwnSource) {
    SoundingCar made;
    // The patch is laid before the first step, so gravel is the ground the wheels meet when the
    // sound looks for a record.
    made.rig.AddGroundPatch({0, 0, 0}, {40, 1, 40}, game::GroundType::Gravel);
    made.rig.Steps(10);
    EXPECT_TRUE(made.sound->WheelSounds.contains(game::GroundType::Gravel));
    const VehicleSFX::GroundSound& gravel = made.sound->WheelSounds.at(game::GroundType::Gravel);
    // The following lines go through this pointer, so the test stops here if no source was made.
    ASSERT_NE(gravel.Source, nullptr);
    EXPECT_NE(gravel.Source.get(), made.sound->WheelsEffectSourceRef.get());
    EXPECT_EQ(gravel.IdleGroundClip->name(), "roll") << "the first record serves unknown ground";
    EXPECT_LT(gravel.Source->volume, 0.05f) << "hardly rolling yet";
}

TEST(TyreSound, WithoutAVehicleItLogsAndStandsDown) {
    vehicle_tests::VehicleTestRig rig;
    // The object has no parent and so no vehicle to follow. The component must switch itself off
    // and log an error instead of failing in a later update.
    auto* loose = engine::GameObject::Create("Loose")->AddComponent<VehicleSFX>();
    rig.Steps(2);
    EXPECT_FALSE(loose->enabled());
    EXPECT_TRUE(rig.world().log().Contains(engine::LogLevel::Error,
                                           "VehicleSFX without VehicleController in parent"));
}

// The bands are the upper ends of each loop's range, in rising order and ending at 1; the levels
// list one expected volume per loop.
struct BandCase {
    std::vector<float> bands;
    float share;
    std::vector<float> levels;
};

class EngineLoopBands : public testing::TestWithParam<BandCase> {};

TEST_P(EngineLoopBands, LoopsCrossFadeAcrossTheirBands) {
    const BandCase& c = GetParam();
    for (size_t loop = 0; loop < c.levels.size(); ++loop) {
        EXPECT_NEAR(CarSFX::LoopLevel(c.bands, loop, c.share), c.levels[loop], 1e-5f)
            << "loop " << loop << " at " << c.share;
    }
}

// With ends at 0.3, 0.6 and 1, a share of 0.2 plays the first loop in full and already brings in
// the second at half. At the border of 0.6 the second and third are both full. The levels
// therefore need not add up to 1: at 0.45 with two bands they are 0.5 and 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineLoopBands,
    testing::Values(BandCase{{0.3f, 1.0f}, 0.45f, {0.5f, 1.0f}},
                    BandCase{{0.3f, 0.6f, 1.0f}, 0.0f, {1.0f, 0.0f, 0.0f}},
                    BandCase{{0.3f, 0.6f, 1.0f}, 0.2f, {1.0f, 0.5f, 0.0f}},
                    BandCase{{0.3f, 0.6f, 1.0f}, 0.6f, {0.0f, 1.0f, 1.0f}},
                    BandCase{{0.3f, 0.6f, 1.0f}, 0.9f, {0.0f, 0.0f, 1.0f}},
                    BandCase{{1.0f}, 0.7f, {1.0f}}));

// An ordinary range gives (3000 - 1000) / (5000 - 1000) = 0.5. When minimum and maximum are equal
// that division would be by zero, so the result is 1 at or above the limit and 0 below it.
TEST(EngineLoops, AnEmptyRpmRangeReadsAsFullOrIdle) {
    EXPECT_FLOAT_EQ(CarSFX::EngineSpeedShare(3000.0f, 1000.0f, 5000.0f), 0.5f);
    EXPECT_FLOAT_EQ(CarSFX::EngineSpeedShare(3000.0f, 3000.0f, 3000.0f), 1.0f);
    EXPECT_FLOAT_EQ(CarSFX::EngineSpeedShare(2000.0f, 3000.0f, 3000.0f), 0.0f);
}

TEST(EngineLoops, TwoClipsPlayAsTwoBandsAndFollowTheRpm) {
    SoundingCar made;
    // The source made for the tyres is handed over as the engine's source and the tyre reference
    // is cleared, so one source does not serve both. This happens before the first step, when the
    // engine's loops are created.
    made.sound->EngineSourceRef = made.sound->WheelsEffectSourceRef;
    made.sound->WheelsEffectSourceRef = nullptr;
    made.sound->LowEngineClip = sound_tests::Pop("low", 1.0f);
    made.sound->HighEngineClip = sound_tests::Pop("high", 1.0f);
    made.rig.Steps(3);
    ASSERT_EQ(made.sound->EngineSources.size(), 2u);
    // Two clips without ranges of their own get bands ending at 0.3 and 1.
    EXPECT_EQ(made.sound->EngineSourcesRanges, (std::vector<float>{0.3f, 1.0f}));
    EXPECT_EQ(made.sound->EngineSources[0]->gameObject()->name(), "Engine source (0)");
    EXPECT_EQ(made.sound->EngineSources[1]->clip->name(), "high");
    const float share = CarSFX::EngineSpeedShare(made.car->EngineRPM(), made.car->MinRPM(),
                                                 made.car->MaxRPM());
    // The pitch runs from 0.5 at the lowest revs to 1.5 at the highest.
    EXPECT_NEAR(made.sound->EngineSources[0]->pitch, 0.5f + share, 1e-4f);
}

struct WindCase {
    float speed;
    float level;
};

class WindSound : public testing::TestWithParam<WindCase> {};

TEST_P(WindSound, SilentBelowTwentyFullAtAHundred) {
    EXPECT_NEAR(CarSFX::WindLevel(GetParam().speed, 20.0f, 100.0f), GetParam().level, 1e-5f);
}

// Between the limits the level rises in a straight line: (60 - 20) / (100 - 20) = 0.5. Below 20 it
// is held at 0 and above 100 at 1.
INSTANTIATE_TEST_SUITE_P(Speeds, WindSound,
                         testing::Values(WindCase{0.0f, 0.0f}, WindCase{19.9f, 0.0f},
                                         WindCase{20.0f, 0.0f}, WindCase{60.0f, 0.5f},
                                         WindCase{100.0f, 1.0f}, WindCase{140.0f, 1.0f}));

// Equal limits give silence even at 50, well above them, whereas an empty range of engine revs
// reads as full there.
TEST(WindSound, AnEmptySpeedRangeIsSilent) {
    EXPECT_FLOAT_EQ(CarSFX::WindLevel(50.0f, 30.0f, 30.0f), 0.0f);
}

TEST(WindSound, OnlyThePlayersVehicleHearsTheWind) {
    SoundingCar made;
    made.rig.Steps(3);
    made.car->RB()->SetVelocity(made.car->transform().forward() * 40.0f);
    made.rig.Steps(1);
    // The car is already moving fast here, so the silence comes from the player flag and not from
    // the speed. Setting the flag starts the wind within one step.
    EXPECT_FALSE(made.sound->SpeedWindSource->isPlaying()) << "not the player's";
    made.car->SetIsPlayerVehicle(true);
    made.rig.Steps(1);
    EXPECT_TRUE(made.sound->SpeedWindSource->isPlaying());
    EXPECT_GT(made.sound->SpeedWindSource->volume, 0.0f);
}

TEST(TurboSound, BlowOffNeverRepeatsWithinItsSpacing) {
    SoundingCar made;
    made.car->Engine.EnableTurbo = true;
    made.sound->MinTimeBetweenBlowOffSounds = 1.0f;
    made.control().acceleration = 1.0f;
    made.rig.Seconds(3.0f);
    // Without pressure in the turbo no blow-off could follow, so the test stops here if the three
    // seconds at full throttle did not build it up.
    ASSERT_GT(made.car->CurrentTurbo(), 0.2f) << "the turbo spooled up";
    std::vector<float> blowOffs;
    // Starting from the current value keeps a blow-off during the spool-up out of the list.
    float last = made.sound->LastBlowOffTime;
    // Blipping the throttle every few frames.
    for (int step = 0; step < 200; ++step) {
        // Five steps at full throttle alternate with five released: 0 to 4 are on, 5 to 9 are off.
        // The 200 steps hold 20 releases, far closer together than the spacing allows sounds.
        made.control().acceleration = (step / 5) % 2 == 0 ? 1.0f : 0.0f;
        made.rig.Steps(1);
        if (made.sound->LastBlowOffTime != last) {
            last = made.sound->LastBlowOffTime;
            blowOffs.push_back(last);
        }
    }
    // The loop below compares neighbours and would pass on an empty list, so at least one blow-off
    // must have been heard.
    ASSERT_FALSE(blowOffs.empty());
    for (size_t i = 1; i < blowOffs.size(); ++i) {
        EXPECT_GT(blowOffs[i] - blowOffs[i - 1], 1.0f);
    }
}

}  // namespace
