/*
 * Builds vehicles from their templates in a headless world and inspects how their sound parts are
 * wired, without stepping the world or playing anything. One parameterised group checks the
 * wheelie sources of the motorcycle, single tests cover the footpeg, the speaker wall and the
 * bicycle's reduced set, and a second group checks the engine sound of the motorcycle and the car.
 * Each test makes its world before it instantiates, and the made objects are read through plain
 * pointers while that world lives.
 */
#include "content/art/SoundBank.h"
#include "content/templates/CarTemplate.h"
#include "content/templates/MotorcycleTemplate.h"
#include "game/sound/CarSFX.h"
#include "game/sound/EngineSoundBridge.h"
#include "game/sound/VehicleSFX.h"
#include "game/vehicle/BikeController.h"
#include "game/vehicle/Paredao.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSoundSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using content::Sound;
using content::SoundBank;
using engine::AudioSource;
using engine::GameObject;

struct SourceCase {
    const char* label;
    // A pointer to member names which field of the wheelie setup to read, so one test body serves
    // several sources.
    engine::Ref<AudioSource> game::WheelieSetup::*source;
    Sound sound;
};

class TwoWheelerSound : public testing::TestWithParam<SourceCase> {};

TEST_P(TwoWheelerSound, WheelieSourceHoldsItsSoundAndWaitsToBePlayed) {
    const SourceCase& c = GetParam();
    testing_support::HeadlessWorld world;
    GameObject* made = engine::Object::Instantiate(content::MotorcycleTemplate());
    // Applies the case's member pointer to this bike's own Wheelie, then takes the plain pointer
    // out of the Ref; an unassigned source shows up as null in the next check.
    const AudioSource* source =
        (made->GetComponent<game::BikeController>()->Wheelie.*c.source).get();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->clip, nullptr);
    // The clip is recognised by its name in the sound bank, and the loop flag has to agree with
    // what the bank says of the same sound.
    EXPECT_EQ(source->clip->name(), SoundBank::NameOf(c.sound));
    EXPECT_EQ(source->loop, SoundBank::IsLoop(c.sound));
    // Neither set to start with the object nor already running: the source stays silent until
    // something plays it.
    EXPECT_FALSE(source->playOnAwake);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->spatialBlend, 1.0f) << "heard from where it happens";
}

// Footpeg and TailScrape expect the same sound from different fields, so the label is what keeps
// the test names apart. Labels have to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Sources, TwoWheelerSound,
    testing::Values(SourceCase{"Spring", &game::WheelieSetup::Mola, Sound::Spring},
                    SourceCase{"Footpeg", &game::WheelieSetup::Estribo, Sound::TailScrape},
                    SourceCase{"TailScrape", &game::WheelieSetup::AidioFriction,
                               Sound::TailScrape}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(TwoWheelerSound, FootpegSoundsWithItsSparks) {
    testing_support::HeadlessWorld world;
    GameObject* made = engine::Object::Instantiate(content::MotorcycleTemplate());
    const game::WheelieSetup& wheelie = made->GetComponent<game::BikeController>()->Wheelie;
    ASSERT_NE(wheelie.Estribo, nullptr);
    ASSERT_NE(wheelie.ParticleEstribo, nullptr);
    // The bike moves the peg's sound to the side it leans to; the sparks go with it.
    EXPECT_EQ(wheelie.Estribo->gameObject(), wheelie.ParticleEstribo->gameObject());
    // The peg shares its clip with the tail, so the raised pitch is what makes the two sound
    // different.
    EXPECT_GT(wheelie.Estribo->pitch, 1.0f) << "a peg rings higher than the tail";
}

TEST(TwoWheelerSound, SpeakerWallShipsUnfittedWithItsOwnSource) {
    testing_support::HeadlessWorld world;
    GameObject* made = engine::Object::Instantiate(content::MotorcycleTemplate());
    // The argument true includes inactive children. It is needed here because the speaker's object
    // is switched off, as the check below confirms.
    const auto* speaker = made->GetComponentInChildren<game::Paredao>(true);
    ASSERT_NE(speaker, nullptr);
    EXPECT_FALSE(speaker->gameObject()->activeSelf());
    ASSERT_NE(speaker->audioSource, nullptr);
    // The source exists but holds no clip yet, so whoever switches the speaker on has to supply
    // one for it to be heard.
    EXPECT_EQ(speaker->audioSource->clip, nullptr) << "the music is routed to it later";
    EXPECT_NE(speaker->targetVertical, nullptr);
    EXPECT_NE(speaker->TwotargetVertical, nullptr);
    EXPECT_NE(speaker->targetHorizontal, nullptr);
}

TEST(TwoWheelerSound, BicycleHasSpringAndPedalButNoTailNorEngine) {
    testing_support::HeadlessWorld world;
    GameObject* made = engine::Object::Instantiate(content::BicycleTemplate());
    const game::WheelieSetup& wheelie = made->GetComponent<game::BikeController>()->Wheelie;
    EXPECT_NE(wheelie.Mola, nullptr);
    EXPECT_NE(wheelie.Estribo, nullptr);
    // The bicycle leaves this field empty, so code that handles both two-wheelers has to allow for
    // a null tail source.
    EXPECT_EQ(wheelie.AidioFriction, nullptr);
    // Inactive children are searched as well, so null means that the part is absent and not just
    // switched off.
    EXPECT_EQ(made->GetComponentInChildren<game::EngineSoundBridge>(true), nullptr);
    EXPECT_EQ(made->GetComponentInChildren<game::CarSFX>(true), nullptr);
    EXPECT_NE(made->GetComponentInChildren<game::VehicleSFX>(true), nullptr) << "its tyres are heard";
    EXPECT_EQ(made->GetComponentInChildren<game::Paredao>(true), nullptr);
}

// Takes templates by address, so they have to outlive the tests that instantiate them.
class EngineSoundTemplate : public testing::TestWithParam<const engine::Template*> {};

TEST_P(EngineSoundTemplate, VehicleCarriesItsEngineSoundAndPops) {
    testing_support::HeadlessWorld world;
    GameObject* made = engine::Object::Instantiate(*GetParam());
    // Searched without inactive children, unlike the synths below: the bridge has to be on an
    // active object from the start.
    const auto* sound = made->GetComponentInChildren<game::EngineSoundBridge>();
    ASSERT_NE(sound, nullptr);
    const auto synths = made->GetComponentsInChildren<engine::EngineSoundSynth>(true);
    // Stops the test here if the count is wrong, because both entries are indexed next. Their
    // order matters too: the outside synth comes first, the interior one second.
    ASSERT_EQ(synths.size(), 2u) << "one outside, one from the seat";
    EXPECT_FALSE(synths[0]->interior);
    EXPECT_TRUE(synths[1]->interior);
    for (const auto* synth : synths) {
        EXPECT_FALSE(synth->enabled()) << "quiet until someone drives it";
    }
    const auto* carSound = made->GetComponentInChildren<game::CarSFX>();
    ASSERT_NE(carSound, nullptr);
    // The bridge must point at this vehicle's own CarSFX, not merely at some instance.
    EXPECT_EQ(sound->vehicleSound.get(), carSound);
    EXPECT_NE(carSound->WheelsEffectSourceRef, nullptr);
    EXPECT_EQ(carSound->GroundSounds.size(), 6u) << "every surface but the default one";
    EXPECT_NE(carSound->SpeedWindSource, nullptr);
    EXPECT_NE(carSound->TurboSource, nullptr);
    EXPECT_NE(sound->SorceBrake, nullptr);
    EXPECT_NE(sound->Enable, nullptr);
    EXPECT_NE(sound->StartEngineClip, nullptr);
    EXPECT_NE(sound->StopEngineClip, nullptr);
    ASSERT_NE(sound->OtherEffectsSource, nullptr);
    EXPECT_FALSE(sound->OtherEffectsSource->playOnAwake);
    EXPECT_EQ(sound->BackFireClips.size(), 2u);
    // The right count is not enough, since an entry could still be an empty reference.
    for (const auto& clip : sound->BackFireClips) {
        EXPECT_NE(clip, nullptr);
    }
    ASSERT_NE(sound->ExhaustShotClip, nullptr);
    EXPECT_EQ(sound->ExhaustShotClip->name(), SoundBank::NameOf(Sound::ExhaustShot));
}

// The template's name becomes the test's suffix, so it has to stay a valid GoogleTest name.
INSTANTIATE_TEST_SUITE_P(Vehicles, EngineSoundTemplate,
                         testing::Values(&content::MotorcycleTemplate(), &content::CarTemplate()),
                         [](const auto& info) { return info.param->name(); });

}  // namespace
