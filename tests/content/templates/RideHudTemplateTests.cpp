/*
 * Plays the test track through injected keys and clicks and checks what the riding screen, the
 * pause menu and the player's vehicle do in answer. RideTrack loads the scene with the motorcycle
 * chosen and advances it in fixed steps, so an input takes effect when the world is next stepped.
 * Parts are looked up by path from the HUD's root, and have to be looked up again after a restart
 * because the scene is rebuilt. The last test goes without RideTrack and runs the whole
 * application from a command line and an input script, judging the length of the run by the sound
 * it writes.
 */
#include "content/scenes/SceneList.h"
#include "content/templates/MotorcycleTemplate.h"
#include "content/templates/RideHudTemplate.h"
#include "game/control/CarControllerInput.h"
#include "game/control/GameController.h"
#include "game/feedback/PauseMenu.h"
#include "game/feedback/PlayerCar.h"
#include "game/feedback/CarStateUI.h"
#include "game/vehicle/BikeController.h"
#include "game/vehicle/CarController.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace content_tests {
namespace {

using engine::KeyCode;

// Seconds per step, 50 steps to the second: a ride of 3.0 s takes 150 of them.
constexpr double kStep = 0.02;

// The test track with the player on the motorcycle, as `make run` opens it.
class RideTrack {
public:
    // The vehicle is put into the application's options before the scene loads, so the choice is
    // in place while the track is built. The single step afterwards gives the new scene its first
    // frame.
    RideTrack() {
        engine::ApplicationOptions options;
        options.vehicle = content::MotorcycleTemplate().name();
        engine::Application::SetCurrentOptions(options);
        content::RegisterScenes();
        world.runtime().LoadFirstScene(engine::SceneManager::IndexOf("test-track"));
        world.Step(1, kStep);
    }
    // The options are shared by the whole process, so they are put back to defaults here;
    // otherwise the next test would inherit the motorcycle.
    ~RideTrack() { engine::Application::SetCurrentOptions({}); }

    // Down and up fall in separate steps, so the game sees the key held for one frame. A tap moves
    // the world on by 0.04 s.
    void Tap(KeyCode key) {
        Hold(key);
        Release(key);
    }
    // The key stays down through later steps until Release is called for it.
    void Hold(KeyCode key) {
        engine::Input::System().Inject(engine::KeyEvent{key, true});
        world.Step(1, kStep);
    }
    void Release(KeyCode key) {
        engine::Input::System().Inject(engine::KeyEvent{key, false});
        world.Step(1, kStep);
    }
    void Seconds(double seconds) { world.StepSeconds(seconds, kStep); }

    // A part of the HUD by its path below the HUD's root, shown or hidden.
    static engine::GameObject* Part(const char* path) {
        engine::GameObject* hud = engine::GameObject::Find("RideHud");
        engine::Transform* part = hud ? hud->transform().Find(path) : nullptr;
        return part ? part->gameObject() : nullptr;
    }
    // Looks the menu up on every call instead of keeping it, so the answer stays right after the
    // HUD has been replaced.
    static game::PauseMenu* Menu() {
        engine::GameObject* hud = engine::GameObject::Find("RideHud");
        return hud ? hud->GetComponent<game::PauseMenu>() : nullptr;
    }

    testing_support::HeadlessWorld world;
};

TEST(RideHudOnTestTrack, ShowsTheMotorcycleRiddenAway) {
    RideTrack track;
    auto* bike = dynamic_cast<game::BikeController*>(game::PlayerCar::Current());
    ASSERT_NE(bike, nullptr) << "the player rides the motorcycle";
    track.Hold(KeyCode::W);
    track.Seconds(3.0);
    engine::GameObject* speed = RideTrack::Part("Dashboard/Speed");
    engine::GameObject* gear = RideTrack::Part("Dashboard/Gear");
    engine::GameObject* hint = RideTrack::Part("HintBar/Hint");
    ASSERT_NE(speed, nullptr);
    ASSERT_NE(gear, nullptr);
    ASSERT_NE(hint, nullptr);
    // The expected number goes through ShownSpeed, the conversion the label is compared by, so
    // rounding cannot make the two differ.
    const int now = game::CarStateUI::ShownSpeed(bike->SpeedInHour());
    // Guards the comparison: a label stuck at a low starting value could not pass while the bike
    // is really moving.
    ASSERT_GT(now, 20);
    EXPECT_EQ(speed->GetComponent<engine::Text>()->text, std::to_string(now));
    EXPECT_EQ(gear->GetComponent<engine::Text>()->text,
              "(" + game::CarStateUI::GearLetter(bike->CurrentGear()) + ")");
    EXPECT_NE(gear->GetComponent<engine::Text>()->text, "(N)");
    // The speed is shown once, on the dashboard.
    EXPECT_EQ(RideTrack::Part("Readout/Speed"), nullptr);
    EXPECT_EQ(RideTrack::Part("Readout/Gear"), nullptr);
    EXPECT_NE(hint->GetComponent<engine::Text>()->text.find("F1 help"), std::string::npos);
}

// A three-digit speed must not wrap its unit onto a hidden second line.
TEST(RideHudOnTestTrack, TheReadoutFitsItsWidestValues) {
    RideTrack track;
    const std::pair<const char*, const char*> widest[] = {
        {"Dashboard/Speed", "288"}, {"Dashboard/Gear", "(R)"}, {"Readout/Wheelie/Map", "Wheelie 100%"}};
    for (const auto& [path, text] : widest) {
        engine::GameObject* part = RideTrack::Part(path);
        ASSERT_NE(part, nullptr) << path;
        auto* label = part->GetComponent<engine::Text>();
        // Written and laid out with no step between, so the HUD cannot replace the trial value
        // first.
        label->text = text;
        const engine::TextLayoutResult layout = label->Layout();
        EXPECT_TRUE(layout.fits) << text;
        EXPECT_EQ(layout.lineCount, 1) << text;
    }
}

TEST(RideHudOnTestTrack, FollowsThePlayerToTheNextVehicle) {
    RideTrack track;
    game::CarController* first = game::PlayerCar::Current();
    ASSERT_NE(first, nullptr);
    first->Wheelie.Map = 0.0f;
    track.Tap(game::CarControllerInput::kNextCarKey);
    game::CarController* next = game::PlayerCar::Current();
    ASSERT_NE(next, nullptr);
    // Without a real change of vehicle, the speed check below would pass even for a HUD that still
    // followed the first one.
    ASSERT_NE(next, first);
    track.Seconds(0.5);
    engine::GameObject* speed = RideTrack::Part("Dashboard/Speed");
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->GetComponent<engine::Text>()->text,
              std::to_string(game::CarStateUI::ShownSpeed(next->SpeedInHour())));
}

// The wheelie gauge belongs to two-wheelers: it goes when the player takes the car.
TEST(RideHudOnTestTrack, ShowsTheWheelieGaugeOnTwoWheelersOnly) {
    RideTrack track;
    engine::GameObject* gauge = RideTrack::Part("Readout/Wheelie");
    ASSERT_NE(gauge, nullptr);
    track.Seconds(0.1);
    ASSERT_NE(dynamic_cast<game::BikeController*>(game::PlayerCar::Current()), nullptr);
    EXPECT_TRUE(gauge->activeSelf()) << "on the motorcycle";
    // The place of the car in the switching order is not assumed: the key is tapped until the
    // current vehicle is no longer a two-wheeler, three times at most. The assertion after the
    // loop catches the case where that was not enough.
    for (int tries = 0; tries < 3 && dynamic_cast<game::BikeController*>(game::PlayerCar::Current());
         ++tries) {
        track.Tap(game::CarControllerInput::kNextCarKey);
    }
    ASSERT_EQ(dynamic_cast<game::BikeController*>(game::PlayerCar::Current()), nullptr);
    track.Seconds(0.1);
    EXPECT_FALSE(gauge->activeSelf()) << "in the car";
}

TEST(RideHudOnTestTrack, AfterARestartThePauseButtonsStillTakeClicks) {
    RideTrack track;
    // Held as a Ref because it turns false once its object is destroyed, which is how the test
    // knows that the old HUD has gone. A plain pointer would dangle instead.
    const engine::Ref<engine::GameObject> before = engine::GameObject::Find("RideHud");
    ASSERT_TRUE(before);
    track.Tap(KeyCode::F3);
    track.world.Step(2, kStep);
    ASSERT_FALSE(before) << "the scene was built again";
    track.Tap(KeyCode::Escape);
    ASSERT_NE(RideTrack::Menu(), nullptr);
    ASSERT_TRUE(RideTrack::Menu()->IsPaused());
    // Fetched after the restart, so the click goes through the event system of the rebuilt scene.
    engine::EventSystem* events = engine::EventSystem::current();
    ASSERT_NE(events, nullptr) << "the reloaded scene has an event system";
    ASSERT_TRUE(events->ClickObjectAtPath(content::ride_hud::kResumePath));
    track.world.Step(1, kStep);
    EXPECT_FALSE(RideTrack::Menu()->IsPaused());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(RideHudOnTestTrack, F1ShowsTheHelpAndF4TheGraphs) {
    RideTrack track;
    engine::GameObject* help = RideTrack::Part("Help");
    engine::GameObject* graphs = RideTrack::Part("Telemetry");
    ASSERT_NE(help, nullptr);
    ASSERT_NE(graphs, nullptr);
    EXPECT_FALSE(help->activeSelf());
    EXPECT_FALSE(graphs->activeSelf());
    // Each key switches its own panel: after F1 only the help is up, after F4 both are, and a
    // second tap of each hides them again.
    track.Tap(KeyCode::F1);
    EXPECT_TRUE(help->activeSelf());
    EXPECT_FALSE(graphs->activeSelf());
    track.Tap(KeyCode::F4);
    EXPECT_TRUE(graphs->activeSelf());
    track.Tap(KeyCode::F1);
    track.Tap(KeyCode::F4);
    EXPECT_FALSE(help->activeSelf());
    EXPECT_FALSE(graphs->activeSelf());
    EXPECT_NE(engine::SceneManager::GetActiveScene(), nullptr);
}

TEST(RideHudOnTestTrack, EscapePausesAndTheResumeButtonContinuesAtTheSameSpeed) {
    RideTrack track;
    // Slows time from 1.0 to 0.7 before pausing. With the default scale, a resume that simply set
    // 1 would look the same as one that restores the earlier value.
    game::GameController::Instance()->ChangeTimeScale(-0.3f);
    const float scale = engine::Time::timeScale();
    ASSERT_NEAR(scale, 0.7f, 1e-4f);
    track.Tap(KeyCode::Escape);
    engine::GameObject* panel = RideTrack::Part("Pause");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    ASSERT_NE(RideTrack::Menu(), nullptr);
    EXPECT_TRUE(RideTrack::Menu()->IsPaused());
    // Pausing stops both game time and sound, so both have to come back on resume.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);

    engine::EventSystem* events = engine::EventSystem::current();
    ASSERT_NE(events, nullptr) << "the HUD brings an event system";
    ASSERT_TRUE(events->ClickObjectAtPath(content::ride_hud::kResumePath));
    // The world is still stepped while the time scale is 0, which lets the menu act on the click.
    track.world.Step(1, kStep);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(RideTrack::Menu()->IsPaused());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), scale);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
}

TEST(RideHudOnTestTrack, ResetKeyStandsTheFallenMotorcycleUp) {
    RideTrack track;
    game::CarController* bike = game::PlayerCar::Current();
    ASSERT_NE(bike, nullptr);
    engine::Rigidbody* body = bike->RB();
    // The 90 degrees about z lay the bike on its side, and the 30 about y turn its heading away
    // from straight ahead.
    body->SetRotation(engine::Euler(0.0f, 30.0f, 90.0f));
    track.Seconds(2.0);
    // The dot product of two unit vectors is the cosine of the angle between them: below 0.5 means
    // tilted by more than 60 degrees, and above 0.95 further down means within about 18 degrees of
    // upright.
    ASSERT_LT(engine::Dot(bike->transform().up(), engine::Vectors::up), 0.5f) << "lying down";
    // Remembered before the reset, since the bike must end up more than one unit higher than it
    // lay.
    const float lying = bike->transform().position().y;

    track.Tap(KeyCode::R);
    EXPECT_GT(engine::Dot(bike->transform().up(), engine::Vectors::up), 0.95f);
    EXPECT_GT(bike->transform().position().y, lying + 1.0f);
    EXPECT_FALSE(bike->Wheelie.InCrash);
}

// Seconds of sound in a WAV file, or −1 when it does not read.
double WavSeconds(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) {
        return -1.0;
    }
    sf_close(file);
    // The header was read on opening, so it stays usable after the close. A frame holds one sample
    // for each channel, so the channel count does not matter: 48000 frames at 48000 Hz make 1.0 s.
    return static_cast<double>(info.frames) / info.samplerate;
}

TEST(RideHudOnTestTrack, QuitInThePauseMenuEndsTheRun) {
    testing_support::TempFolder folder;
    const std::string script = (folder / "quit.txt").string();
    const std::string sound = (folder / "run.wav").string();
    // The stream is a temporary that closes at the end of this statement, so the script is
    // complete on disk before the application reads it. Escape goes down at 0.5 s and up at 0.55
    // s, and the quit button is clicked at 1.0 s, when the menu is open.
    std::ofstream(script) << "0.5 key Escape down\n0.55 key Escape up\n1.0 click "
                          << content::ride_hud::kQuitPath << "\n";
    content::RegisterScenes();
    // The entries borrow the characters of script and sound, so both strings have to live until
    // Run returns.
    const std::vector<const char*> argv = {
        "empina", "--headless",     "--scene",      "test-track",  "--seconds",
        "20",     "--input-script", script.c_str(), "--audio-out", sound.c_str()};
    engine::Application application;
    ASSERT_EQ(application.Run(static_cast<int>(argv.size()), argv.data()), 0);
    const double seconds = WavSeconds(sound);
    // The click comes at 1.0 s, so a recording between 0.9 and 1.2 s shows that it ended the run.
    // A file that cannot be read gives -1 and fails here.
    EXPECT_GT(seconds, 0.9);
    EXPECT_LT(seconds, 1.2) << "the run ended at the click, not after 20 s";
}

}  // namespace
}  // namespace content_tests
