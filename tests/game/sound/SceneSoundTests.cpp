/*
 * Checks two scene-wide sound controls: the trigger that switches a tunnel's reverb, and the
 * slider that scales the volume of the sources and their mixer group. The tunnel tests send a body
 * through a trigger box by giving it a velocity and letting the rig run, then read whether the
 * reverb zone is enabled. The volume tests need no steps: AudioControl applies the slider when its
 * object is activated and again on each change of value, so the results are read at once.
 */
#include "../vehicle/VehicleTestRig.h"

#include "game/sound/AudioControl.h"
#include "game/sound/TunnelReverbZone.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MixerGroup.h"
#include "engine/audio/ReverbZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

namespace {

using vehicle_tests::VehicleTestRig;

// A tunnel mouth: a trigger box named after what it does, and the tunnel's reverb.
struct TunnelMouth {
    // The trigger's object name is the switch: "On" enables the zone, and the tests use "Off" for
    // the other direction. The zone starts disabled, so a test of switching off must enable it
    // first.
    explicit TunnelMouth(const char* name) {
        engine::GameObject* zoneObject = engine::GameObject::Create("TunnelReverb");
        zone = zoneObject->AddComponent<engine::ReverbZone>();
        zone->SetEnabled(false);
        engine::GameObject* mouth = engine::GameObject::Create(name);
        mouth->transform().SetPosition({0, 1, 0});
        auto* box = mouth->AddComponent<engine::BoxCollider>();
        // Centred on (0, 1, 0), the box reaches from -0.5 to 0.5 along z: thin enough to be
        // crossed quickly, and 20 m wide so that a car cannot miss it.
        box->SetSize({20, 4, 1});
        box->SetIsTrigger(true);
        trigger = mouth->AddComponent<game::TunnelReverbZone>();
        trigger->AudioReverbZone = zone;
    }
    engine::ReverbZone* zone = nullptr;
    game::TunnelReverbZone* trigger = nullptr;
};

TEST(TunnelReverb, ThePlayersCarSwitchesItOnAtTheMouth) {
    VehicleTestRig rig;
    TunnelMouth mouth("On");
    game::CarController* car = rig.AddCar({.position = {0, 0.6f, -6}});
    car->SetIsPlayerVehicle(true);
    // From z = -6 at 10 m/s the car reaches the box in about half a second, and 1.2 s leaves time
    // to pass through even if it slows down.
    car->RB()->SetVelocity({0, 0, 10});
    rig.Seconds(1.2f);
    EXPECT_TRUE(mouth.zone->enabled());
}

// The same run as above without the player flag, so only that flag can account for the different
// result.
TEST(TunnelReverb, TrafficPassingLeavesItAsItIs) {
    VehicleTestRig rig;
    TunnelMouth mouth("On");
    game::CarController* car = rig.AddCar({.position = {0, 0.6f, -6}});
    car->RB()->SetVelocity({0, 0, 10});
    rig.Seconds(1.2f);
    EXPECT_FALSE(mouth.zone->enabled()) << "not the player's car";
}

TEST(TunnelReverb, AnyOtherNameSwitchesItOff) {
    VehicleTestRig rig;
    TunnelMouth mouth("Off");
    mouth.zone->SetEnabled(true);
    engine::GameObject* walker = engine::GameObject::Create("Walker");
    // No car is involved here: the "Player" tag alone makes a body on foot count as the player.
    walker->SetTag("Player");
    walker->transform().SetPosition({0, 1, -3});
    walker->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 1.8f, 0.5f});
    auto* body = walker->AddComponent<engine::Rigidbody>();
    // Without gravity the walker keeps its height and moves in a straight line, from z = -3 to z =
    // 2 in one second, right through the box.
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, 5});
    rig.Seconds(1.0f);
    EXPECT_FALSE(mouth.zone->enabled());
}

struct VolumeRig {
    VolumeRig() {
        mixer = engine::Mixer::Create("Game");
        group = mixer->AddGroup("Effects");
        mixer->ExposeVolume(group, "EffectsVolume");
        loud = AddSource("Loud", 1.0f, "Untagged");
        quiet = AddSource("Quiet", 0.4f, "Untagged");
        music = AddSource("Music", 0.8f, "Music");
        auto* sliderObject = engine::GameObject::Create("Volume");
        slider = sliderObject->AddComponent<engine::Slider>();
        slider->SetValue(0.5f);
        auto* controlObject = engine::GameObject::Create("AudioControl");
        // The object stays inactive while the fields are filled in. AudioControl wakes at
        // SetActive(true) below, and by then it needs its mixer, group name, slider and exception
        // tags, and the sources must already exist.
        controlObject->SetActive(false);
        control = controlObject->AddComponent<game::AudioControl>();
        control->mixer = mixer;
        control->audioGroup = "Effects";
        control->volumeSlider = slider;
        control->exceptionTags = {"Music"};
        controlObject->SetActive(true);
    }

    engine::AudioSource* AddSource(const char* name, float volume, const char* tag) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetTag(tag);
        auto* source = object->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->volume = volume;
        return source;
    }

    // Declared first so that it is built before the constructor body creates objects in its world,
    // and destroyed after the other members.
    VehicleTestRig rig;
    std::shared_ptr<engine::Mixer> mixer;
    std::shared_ptr<engine::MixerGroup> group;
    engine::AudioSource* loud = nullptr;
    engine::AudioSource* quiet = nullptr;
    engine::AudioSource* music = nullptr;
    engine::Slider* slider = nullptr;
    game::AudioControl* control = nullptr;
};

TEST(MasterVolume, EverySourceKeepsItsOwnLevelUnderTheSlider) {
    VolumeRig made;
    EXPECT_FLOAT_EQ(made.loud->volume, 0.5f);
    // Own level times slider: 0.4 x 0.5 = 0.2. Setting the sources to the slider's value would
    // give 0.5 instead.
    EXPECT_FLOAT_EQ(made.quiet->volume, 0.2f) << "not raised to full volume";
    EXPECT_FLOAT_EQ(made.music->volume, 0.8f) << "exceptions are left alone";
    made.slider->SetValue(1.0f);
    // Back to 0.4 x 1 = 0.4, so the original level is remembered. Scaling the current volume would
    // leave it stuck at 0.2.
    EXPECT_FLOAT_EQ(made.quiet->volume, 0.4f);
    EXPECT_NEAR(made.group->volumeDecibels(), 0.0f, 1e-4f);
}

TEST(MasterVolume, TheSliderAtZeroMutesTheGroupAndEverySource) {
    VolumeRig made;
    made.slider->SetValue(0.0f);
    EXPECT_FLOAT_EQ(made.loud->volume, 0.0f);
    EXPECT_FLOAT_EQ(made.quiet->volume, 0.0f);
    // Decibels are logarithmic and have no finite value for zero, so the bottom of the slider maps
    // to a fixed floor, at which the group's gain must be exactly 0.
    EXPECT_FLOAT_EQ(made.group->volumeDecibels(), game::AudioControl::kSilenceDecibels);
    EXPECT_FLOAT_EQ(made.group->Gain(), 0.0f);
}

}  // namespace
