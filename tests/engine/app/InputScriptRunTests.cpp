/*
 * Runs the application with scripted, recorded or live input and compares what the game saw on
 * each frame. InputTrace turns every frame into one line of text, so two runs are equal when their
 * vectors of lines are equal. The fixture registers the scene, writes scripts into a temporary
 * folder and starts runs with a fixed seed and frame count. The tests then replay scripts, refuse
 * bad ones, replay recordings and, where there is a display, compare a window with a headless run.
 */
#include "engine/app/Application.h"
#include "engine/app/ApplicationOptions.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Input;
using engine::KeyCode;

// Writes down, every frame, what the game can read of the input.
class InputTrace : public engine::Behaviour {
public:
    // Static so that it outlives the scene and can be read after the run.
    static std::vector<std::string> frames;
    void Update() override {
        // The tests match parts of this line, so the order of the fields matters: frame, W held,
        // the two axes, number of touches, mobile flag, tilt. " 1 true 0.250" therefore means one
        // touch, mobile on and an x tilt of 0.25.
        frames.push_back(fmt::format("{} {} {:.6f} {:.6f} {} {} {:.3f}", engine::Time::frameCount(),
                                     Input::GetKey(KeyCode::W), Input::GetAxis("Vertical"),
                                     Input::GetAxis("Steer"), Input::touchCount(),
                                     Input::IsMobilePlatform(), Input::acceleration().x));
    }
};
std::vector<std::string> InputTrace::frames;

// Plays the player at the window: on the third frame it puts a key press and a finger
// on SDL's queue, which the window pumps into the input on the next frame.
class DevicePlayer : public engine::Behaviour {
public:
    // Read when the scene is built, so it has to be set before the run starts.
    static bool enabled;
    void Update() override {
        // Acts on one frame only, so the key and the finger go down once and are never released.
        if (engine::Time::frameCount() != 3) {
            return;
        }
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.scancode = SDL_SCANCODE_W;
        SDL_PushEvent(&key);
        SDL_Event finger{};
        finger.type = SDL_FINGERDOWN;
        finger.tfinger.fingerId = 77;
        // SDL gives finger positions as fractions of the window, not as pixels.
        finger.tfinger.x = 0.25f;
        finger.tfinger.y = 0.5f;
        SDL_PushEvent(&finger);
    }
};
bool DevicePlayer::enabled = false;

// The same number appears as text in RunIn and in the replay hint that the recording test looks
// for, so all three have to change together.
constexpr int kScene = 52;
// Each line starts with a time in seconds. The last event comes at 0.5 s, which the 40 frames of a
// run still reach.
constexpr const char* kRide =
    "# accelerate, steer, tilt the phone and touch the screen\n"
    "0.1 key W down\n"
    "0.2 axis Steer -0.5\n"
    "0.3 tilt 0.25 0 -0.97\n"
    "0.35 touch 3 100 200 down\n"
    "0.45 touch 3 110 200 up\n"
    "0.5 key W up\n";

class InputScriptRun : public testing::Test {
protected:
    void SetUp() override {
        // The scene function runs anew for each run, so it picks up the current value of
        // DevicePlayer::enabled.
        engine::SceneManager::RegisterScene(kScene, "input-script-test", [](engine::Scene&) {
            engine::GameObject::Create("Trace")->AddComponent<InputTrace>();
            if (DevicePlayer::enabled) {
                engine::GameObject::Create("Player")->AddComponent<DevicePlayer>();
            }
        });
    }

    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (folder_ / name).string();
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before a run opens it.
        std::ofstream(path) << text;
        return path;
    }

    // The trace of one headless run with the given extra options, and its exit status.
    std::vector<std::string> Run(std::vector<std::string> options, int* status = nullptr) {
        options.insert(options.begin(), "--headless");
        return RunIn(std::move(options), status);
    }

    // The same, on the window unless the options say --headless.
    std::vector<std::string> RunIn(const std::vector<std::string>& options, int* status) {
        // Seed and frame count are the same for every run, which leaves the input as the only
        // thing that can make two traces differ.
        std::vector<std::string> arguments = {"empina", "--scene", "52",       "--frames", "40",
                                              "--seed", "7",       "--window", "320x240"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        std::vector<const char*> argv;
        // The pointers refer to the strings in arguments, so that vector must not change from here
        // until Run returns.
        for (const auto& argument : arguments) {
            argv.push_back(argument.c_str());
        }
        // Frames are appended, so lines of an earlier run would mix with this one. It also means
        // that an empty trace proves no frame ran.
        InputTrace::frames.clear();
        engine::Application application;
        const int result = application.Run(static_cast<int>(argv.size()), argv.data());
        if (status != nullptr) {
            *status = result;
        }
        return InputTrace::frames;
    }

    testing_support::TempFolder folder_;
};

TEST(InputOptions, AreReadFromTheCommandLine) {
    const char* argv[] = {"empina",         "--input-script", "ride.txt",
                          "--record-input", "out.txt",        "--mobile"};
    std::ostringstream out;
    std::ostringstream err;
    engine::ParsedOptions parsed = engine::ParseApplicationOptions(6, argv, out, err);
    ASSERT_TRUE(parsed.options) << err.str();
    EXPECT_EQ(parsed.options->inputScript, "ride.txt");
    EXPECT_EQ(parsed.options->recordInput, "out.txt");
    EXPECT_TRUE(parsed.options->mobile);
    // A count of 1 hides the rest of the same array, which shows that mobile is off by default.
    EXPECT_FALSE(engine::ParseApplicationOptions(1, argv, out, err).options->mobile);
}

TEST_F(InputScriptRun, TwoRunsOfOneScriptSeeTheSameInput) {
    const std::string script = Write("ride.txt", kRide);
    int status = -1;
    auto first = Run({"--input-script", script, "--mobile"}, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Run({"--input-script", script, "--mobile"}), first);

    ASSERT_EQ(first.size(), 40u);
    // Index n holds frame n + 1. At 60 frames a second 0.1 s is frame 6, so W is still up at index
    // 4 and down at index 5. Index 25 is frame 26, at about 0.43 s, inside the touch that lasts
    // from 0.35 to 0.45 s.
    EXPECT_THAT(first[4], testing::StartsWith("5 false")) << "W goes down at 0.1 s, frame 6";
    EXPECT_THAT(first[5], testing::StartsWith("6 true"));
    EXPECT_THAT(first[15], testing::HasSubstr("-0.500000")) << "scripted steering";
    EXPECT_THAT(first[25], testing::HasSubstr(" 1 true 0.250")) << "a touch and the tilt";
    EXPECT_NE(Run({"--mobile"}), first) << "without the script nothing is pressed";
}

TEST_F(InputScriptRun, AMalformedScriptStopsTheRunBeforeItStarts) {
    // The first line is valid and the second is not, so the message must give the right line
    // number and no part of the script may be played.
    const std::string script = Write("bad.txt", "0.1 key W down\n0.2 key Shift down\n");
    int status = 0;
    testing::internal::CaptureStderr();
    auto trace = Run({"--input-script", script}, &status);
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_NE(status, 0);
    EXPECT_TRUE(trace.empty()) << "no frame ran";
    EXPECT_THAT(error, testing::HasSubstr("line 2"));
    EXPECT_THAT(error, testing::HasSubstr("unknown key 'Shift'"));

    testing::internal::CaptureStderr();
    Run({"--input-script", (folder_ / "missing.txt").string()}, &status);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("cannot open"));
    EXPECT_NE(status, 0);
}

TEST_F(InputScriptRun, ARecordedRunReplaysFrameForFrame) {
    const std::string script = Write("ride.txt", kRide);
    const std::string recording = (folder_ / "recorded.txt").string();
    int status = -1;
    auto original =
        Run({"--input-script", script, "--record-input", recording, "--mobile"}, &status);
    EXPECT_EQ(status, 0);
    // The recording replaces the original script under the same flags and must give the same
    // trace, line for line.
    EXPECT_EQ(Run({"--input-script", recording, "--mobile"}), original);
    std::ifstream recorded(recording);
    std::string header;
    std::getline(recorded, header);
    // Read twice on purpose: the replay hint is on the second line of the recording.
    std::getline(recorded, header);
    EXPECT_THAT(header, testing::HasSubstr("--seed 7 --mobile")) << "how to replay it";
    EXPECT_THAT(header, testing::HasSubstr("replay with --scene 52 ")) << "in the scene it was in";

    testing::internal::CaptureStderr();
    // Names one file as both input and output. The run has to refuse before it opens the file for
    // writing, or the script would be emptied; the replay below shows that it still works.
    Run({"--input-script", script, "--record-input", script}, &status);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("must not write over"));
    EXPECT_NE(status, 0);
    EXPECT_EQ(Run({"--input-script", script, "--mobile"}), original) << "the script is intact";

    testing::internal::CaptureStderr();
    // The parent folders do not exist, so the recording cannot be opened and the run must report
    // that.
    Run({"--record-input", (folder_ / "no/such/folder/ride.txt").string()}, &status);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("cannot write"));
    EXPECT_NE(status, 0);
}

// Needs a display: ctest runs these two again inside a virtual one (see tests/window),
// without the leak checker, as the GL drivers keep their allocations.
TEST_F(InputScriptRun, TheWindowReplaysAScriptFrameForFrameLikeAHeadlessRun) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display";
    }
    const std::string script = Write("ride.txt", kRide);
    int status = -1;
    // Calls RunIn directly, because Run would add --headless.
    auto windowed = RunIn({"--input-script", script, "--mobile"}, &status);
    ASSERT_EQ(status, 0) << "the window could not open";
    EXPECT_EQ(windowed, Run({"--input-script", script, "--mobile"}));
}

TEST_F(InputScriptRun, WhatThePlayerDidAtTheWindowIsRecordedAndReplaysHeadless) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display";
    }
    const std::string recording = (folder_ / "played.txt").string();
    DevicePlayer::enabled = true;
    int status = -1;
    auto played = RunIn({"--record-input", recording, "--mobile"}, &status);
    // Cleared before the first ASSERT, which could leave the test early with the player still on.
    // It must also be off for the replay, where the recording alone supplies the input.
    DevicePlayer::enabled = false;
    ASSERT_EQ(status, 0) << "the window could not open";
    ASSERT_EQ(played.size(), 40u);
    // The events are queued during frame 3, after the window has pumped that frame's input, so the
    // game first sees them on frame 4.
    EXPECT_THAT(played[2], testing::StartsWith("3 false"));
    EXPECT_THAT(played[3], testing::StartsWith("4 true")) << "the key reached the game";
    EXPECT_THAT(played[3], testing::HasSubstr(" 1 true ")) << "the finger is a touch";
    EXPECT_EQ(Run({"--input-script", recording, "--mobile"}), played);
}

}  // namespace
