/*
 * Checks the command line from parsing to a finished run. The option tests hand argument lists to
 * ParseApplicationOptions and read either the parsed values or the exit code and error text. The
 * application tests register small scenes, start them through Application::Run and read what a
 * behaviour in the scene left in static members, since those are still there once the run is over.
 */
#include "engine/app/Application.h"
#include "engine/app/ApplicationOptions.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/store/Paths.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

namespace {

// Stands in for argc and argv. It stores bare pointers, so every string passed in has to outlive
// it.
struct Arguments {
    std::vector<const char*> values;
    // The program name takes the place of argv[0], and the options follow it.
    explicit Arguments(std::initializer_list<const char*> options) : values{"empina"} {
        values.insert(values.end(), options.begin(), options.end());
    }
    int count() const { return static_cast<int>(values.size()); }
};

// Runs the parser with its output and error text caught in local streams, so nothing reaches the
// console. Pass error to receive what went to the error stream.
engine::ParsedOptions Parse(std::initializer_list<const char*> options,
                            std::string* error = nullptr) {
    Arguments arguments(options);
    std::ostringstream out;
    std::ostringstream err;
    engine::ParsedOptions parsed =
        engine::ParseApplicationOptions(arguments.count(), arguments.values.data(), out, err);
    if (error != nullptr) {
        *error = err.str();
    }
    return parsed;
}

TEST(ApplicationOptions, ReadsEveryOption) {
    engine::ParsedOptions parsed =
        Parse({"--headless", "--scene", "garage", "--frames", "12", "--seconds", "1.5", "--seed",
               "99", "--data-dir", "/tmp/empina", "--pictures-dir", "/tmp/photos"});
    ASSERT_TRUE(parsed.options);
    EXPECT_TRUE(parsed.options->headless);
    EXPECT_EQ(parsed.options->scene, "garage");
    EXPECT_EQ(parsed.options->frames, 12);
    // Seconds is an optional, and dereferencing it relies on the option having been read.
    EXPECT_DOUBLE_EQ(*parsed.options->seconds, 1.5);
    EXPECT_EQ(parsed.options->seed, 99u);
    EXPECT_EQ(parsed.options->dataDir, "/tmp/empina");
    EXPECT_EQ(parsed.options->picturesDir, "/tmp/photos");
}

TEST(ApplicationOptions, StartOnFootIsOffUnlessAsked) {
    EXPECT_FALSE(Parse({"--headless"}).options->startOnFoot);
    EXPECT_TRUE(Parse({"--start-on-foot"}).options->startOnFoot);
}

TEST(ApplicationOptions, ReadsTheWindowOptions) {
    engine::ParsedOptions parsed =
        Parse({"--window", "800x600", "--fullscreen", "--screenshot", "/tmp/shot.png"});
    ASSERT_TRUE(parsed.options);
    EXPECT_FALSE(parsed.options->headless);
    EXPECT_EQ(parsed.options->windowWidth, 800);
    EXPECT_EQ(parsed.options->windowHeight, 600);
    EXPECT_TRUE(parsed.options->fullscreen);
    EXPECT_EQ(parsed.options->screenshot, "/tmp/shot.png");

    // This option takes two values, the interval first and the folder second. The cases below
    // refuse it when either one is absent or wrong.
    parsed = Parse({"--screenshot-every", "2.5", "/tmp/shots"});
    ASSERT_TRUE(parsed.options);
    EXPECT_DOUBLE_EQ(parsed.options->screenshotInterval.value_or(0.0), 2.5);
    EXPECT_EQ(parsed.options->screenshotFolder, "/tmp/shots");
}

TEST(ApplicationOptions, BadOptionsStopWithAMessageAndNonZeroStatus) {
    // Each entry is a complete option list with one thing wrong. Some sit right on a limit:
    // 18446744073709551616 is 2^64, one more than a 64-bit seed can hold, and "800x600x" is a
    // valid size with text left over.
    for (auto options :
         {std::vector<const char*>{"--no-such-option"}, std::vector<const char*>{"--frames", "-3"},
          std::vector<const char*>{"--frames", "many"}, std::vector<const char*>{"--seed"},
          std::vector<const char*>{"--window", "800"},
          std::vector<const char*>{"--window", "0x600"},
          std::vector<const char*>{"--window", "800x600x"},
          std::vector<const char*>{"--headless", "--screenshot", "shot.png"},
          std::vector<const char*>{"--screenshot-every", "0", "shots"},
          std::vector<const char*>{"--screenshot-every", "often", "shots"},
          std::vector<const char*>{"--screenshot-every", "1"},
          std::vector<const char*>{"--headless", "--screenshot-every", "1", "shots"},
          // NaN passes a plain positive check, and a run of NaN seconds never ends.
          std::vector<const char*>{"--seconds", "nan"},
          std::vector<const char*>{"--seconds", "inf"},
          std::vector<const char*>{"--seconds", "-nan"}, std::vector<const char*>{"--seconds", "0"},
          std::vector<const char*>{"--screenshot-every", "nan", "shots"},
          std::vector<const char*>{"--screenshot-every", "inf", "shots"},
          // A negative seed would wrap around to 2^64-1 without a word.
          std::vector<const char*>{"--seed", "-1"},
          std::vector<const char*>{"--seed", "18446744073709551616"},
          std::vector<const char*>{"--seed", "1.5"},
          std::vector<const char*>{"--window", "100000x100000"}}) {
        // Starts with the program name alone and appends the case, because Parse takes an
        // initializer list and cannot accept a vector.
        Arguments arguments({});
        arguments.values.insert(arguments.values.end(), options.begin(), options.end());
        std::ostringstream out;
        std::ostringstream err;
        engine::ParsedOptions parsed =
            engine::ParseApplicationOptions(arguments.count(), arguments.values.data(), out, err);
        // A refusal has three parts: no options, a non-zero exit code and a message. The first
        // word of the case is printed to tell which one failed.
        EXPECT_FALSE(parsed.options) << options[0];
        EXPECT_NE(parsed.exitCode, 0) << options[0];
        EXPECT_FALSE(err.str().empty()) << options[0];
    }
}

// Empty options alone do not mean an error. Help and version also return none, and only the exit
// code of 0 sets them apart from a bad command line.
TEST(ApplicationOptions, HelpAndVersionEndTheRunCleanly) {
    EXPECT_EQ(Parse({"--help"}).exitCode, 0);
    EXPECT_FALSE(Parse({"--help"}).options);
    EXPECT_EQ(Parse({"--version"}).exitCode, 0);
    EXPECT_FALSE(Parse({"--version"}).options);
}

class FrameCounter : public engine::Behaviour {
public:
    static int frames;
    // Overwrites rather than adds, so after a run the value is the number of the last frame that
    // was updated.
    void Update() override { frames = engine::Time::frameCount(); }
};
int FrameCounter::frames = 0;

TEST(Application, RunsTheChosenSceneForTheAskedFramesOrSeconds) {
    // Registered before Run, under a number and a name. The first run below picks the scene by
    // name, the second by number.
    engine::SceneManager::RegisterScene(50, "app-test", [](engine::Scene&) {
        engine::GameObject::Create("Counter")->AddComponent<FrameCounter>();
    });
    engine::Application application;

    Arguments byFrames({"--headless", "--scene", "app-test", "--frames", "7", "--seed", "1"});
    EXPECT_EQ(application.Run(byFrames.count(), byFrames.values.data()), 0);
    EXPECT_EQ(FrameCounter::frames, 7);

    Arguments bySeconds({"--headless", "--scene", "50", "--seconds", "0.5"});
    EXPECT_EQ(application.Run(bySeconds.count(), bySeconds.values.data()), 0);
    // Half a second makes 30 frames, so a headless run advances 60 frames per simulated second.
    // The result is not 37, because the frame count starts again with each run.
    EXPECT_EQ(FrameCounter::frames, 30);
}

class FolderReporter : public engine::Behaviour {
public:
    static std::filesystem::path data;
    static std::filesystem::path pictures;
    // Reads the folders from inside the running scene, when the folder options have taken effect.
    void Awake() override {
        data = engine::Paths::DataFolder();
        pictures = engine::Paths::PicturesFolder();
    }
};
std::filesystem::path FolderReporter::data;
std::filesystem::path FolderReporter::pictures;

TEST(Application, FolderOptionsDecideWhereTheGameWrites) {
    testing_support::TempFolder root;
    engine::SceneManager::RegisterScene(51, "folder-test", [](engine::Scene&) {
        engine::GameObject::Create("Reporter")->AddComponent<FolderReporter>();
    });
    // Named strings, because Arguments keeps only the pointers: c_str() of a temporary would
    // dangle before Run reads it.
    const std::string data = (root / "data").string();
    const std::string pictures = (root / "pictures").string();
    engine::Application application;
    Arguments arguments({"--headless", "--scene", "folder-test", "--frames", "1", "--data-dir",
                         data.c_str(), "--pictures-dir", pictures.c_str()});
    ASSERT_EQ(application.Run(arguments.count(), arguments.values.data()), 0);
    EXPECT_EQ(FolderReporter::data, data);
    EXPECT_EQ(FolderReporter::pictures, pictures);
    // Only the root was made by the test, so the data folder below it must come from the run.
    EXPECT_TRUE(std::filesystem::is_directory(data));
    // The overrides outlive the run that set them and would send later tests in this process to a
    // temporary folder.
    engine::Paths::ResetOverrides();
}

TEST(Application, AnUnknownSceneFailsToStart) {
    engine::Application application;
    Arguments arguments({"--headless", "--scene", "nowhere", "--frames", "1"});
    // The scene name is well formed and simply not registered, so the failure comes from starting
    // the run, not from reading the options.
    EXPECT_NE(application.Run(arguments.count(), arguments.values.data()), 0);
}

}  // namespace
