/*
 * Checks a reverb zone from two sides: by the sound that lingers after a burst, and by the mix
 * factor it reports for a point in space. The first goes through source, zone, listener and
 * loopback recording, the second asks the zone directly.
 */
#include "AudioTestWorld.h"
#include "SignalAnalysis.h"

#include "engine/audio/ReverbZone.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace {

using audio_testing::AudioTestWorld;
using engine::Vector3;

// The level of what is still heard after a short burst has ended.
double TailAfterBurst(Vector3 zonePosition, bool zoneEnabled) {
    AudioTestWorld audio;
    engine::GameObject* zoneObject = engine::GameObject::Create("Tunnel");
    zoneObject->transform().SetPosition(zonePosition);
    auto* zone = zoneObject->AddComponent<engine::ReverbZone>();
    zone->preset = engine::ReverbPreset::Tunnel;
    zone->SetEnabled(zoneEnabled);
    engine::AudioSource& source = audio.AddSource("Clap", Vector3(0.0f, 0.0f, 2.0f));
    source.clip = AudioTestWorld::SineClip(1000.0, 0.5, 0.05);
    source.spatialBlend = 1.0f;
    audio.world().Step();
    source.Play();
    // The burst lasts 0.05 s, so it is over within this 0.1 s. The next recording clears the
    // buffer and holds only what sounds on afterwards.
    audio.Record(0.1);
    return audio_testing::Rms(audio.RecordChannel(0.3, 0));
}

TEST(ReverbZone, ListenerInsideHearsATailOutsideHearsNothing) {
    const double inside = TailAfterBurst(Vector3(0.0f), true);
    EXPECT_GT(inside, 1e-3);
    EXPECT_LT(TailAfterBurst(Vector3(100.0f, 0.0f, 0.0f), true), 1e-6);
    EXPECT_LT(TailAfterBurst(Vector3(0.0f), false), 1e-6);
}

struct MixCase {
    float distance;
    float expectedMix;
};

class ReverbZoneMix : public ::testing::TestWithParam<MixCase> {};

TEST_P(ReverbZoneMix, FullInsideTheInnerSphereFadingToTheOuter) {
    testing_support::HeadlessWorld world;
    auto* zone = engine::GameObject::Create("Zone")->AddComponent<engine::ReverbZone>();
    zone->transform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    zone->minDistance = 10.0f;
    zone->maxDistance = 20.0f;
    // The zone's centre is at x = 5, so the point keeps that x and the offset in y is the whole
    // distance. Between 10 and 20 the mix falls linearly: 15 gives (20 - 15) / 10 = 0.5, and 17.5
    // gives 0.25.
    EXPECT_FLOAT_EQ(zone->MixAt(Vector3(5.0f, GetParam().distance, 0.0f)), GetParam().expectedMix);
}

INSTANTIATE_TEST_SUITE_P(Distances, ReverbZoneMix,
                         ::testing::Values(MixCase{0.0f, 1.0f}, MixCase{10.0f, 1.0f},
                                           MixCase{15.0f, 0.5f}, MixCase{17.5f, 0.25f},
                                           MixCase{20.0f, 0.0f}, MixCase{50.0f, 0.0f}));

}  // namespace
