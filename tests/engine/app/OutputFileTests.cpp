// A run never writes over one of its inputs, never into a device, a pipe or a folder, and a
// write that fails on the way ends the run with a non-zero status.
#include "engine/app/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::ChildProcess;
using testing_support::TempFolder;

constexpr int kScene = 53;
// Also the reference for the check that a refused run left the script as it was.
constexpr const char* kScript = "0 key W down\n0.5 key W up\n";

// Registers the scene on each call, so it works in a forked child as well as in the test itself.
// The argument pointers refer to the caller's strings, which stay alive until Run returns.
int RunGame(const std::vector<std::string>& options) {
    engine::SceneManager::RegisterScene(kScene, "output-file-test", [](engine::Scene&) {
        engine::GameObject::Create("Ears")->AddComponent<engine::AudioListener>();
    });
    std::vector<const char*> argv = {"empina", "--scene", "output-file-test"};
    for (const std::string& option : options) {
        argv.push_back(option.c_str());
    }
    engine::Application application;
    return application.Run(static_cast<int>(argv.size()), argv.data());
}

// A file that cannot be opened reads as an empty string, so a deleted script fails the comparison
// just as a changed one does.
std::string Read(const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// The folder of a case: an input script, a FIFO and a device node of its own (when the
// system lets us make one) instead of the machine's real ones.
struct Setting {
    // Declared first because the paths below are built from it, and members are initialised in the
    // order of declaration.
    TempFolder folder;
    std::string script = (folder / "ride.txt").string();
    std::string fifo = (folder / "pipe").string();
    std::string device = (folder / "full").string();

    Setting() {
        std::ofstream(script) << kScript;
        mkfifo(fifo.c_str(), 0600);
        // The same kind of node as /dev/full; only root may make one.
        if (mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 7)) != 0) {
            // An empty path tells the rows that need a device that there is none.
            device.clear();
        }
    }
};

struct RefusedOutput {
    const char* name;
    // A function rather than a list, because the paths are known only once the test has made its
    // Setting.
    std::function<std::vector<std::string>(const Setting&)> options;
    const char* message;

    friend void PrintTo(const RefusedOutput& c, std::ostream* out) { *out << c.name; }
};

class RefusedOutputPath : public testing::TestWithParam<RefusedOutput> {};

TEST_P(RefusedOutputPath, StopsTheRunBeforeAnythingIsWritten) {
    Setting setting;
    const std::vector<std::string> options = GetParam().options(setting);
    // Rows that need a device return no options when the node could not be made, and the test is
    // then skipped instead of failing.
    if (options.empty()) {
        GTEST_SKIP() << "this system does not let the test make a device node";
    }
    testing::internal::CaptureStderr();
    const int status = RunGame(options);
    const std::string errors = testing::internal::GetCapturedStderr();
    // Status 2 stands for a refusal before the run. A write that fails during the run ends with 1,
    // as the tests at the end expect.
    EXPECT_EQ(status, 2);
    EXPECT_NE(errors.find(GetParam().message), std::string::npos) << errors;
    EXPECT_EQ(Read(setting.script), kScript) << "the input script was changed";
    std::error_code ignored;
    // The error_code overload reports a vanished pipe as false instead of throwing.
    EXPECT_TRUE(std::filesystem::is_fifo(setting.fifo, ignored)) << "the pipe was replaced";
}

std::vector<std::string> Headless(std::vector<std::string> options) {
    // Put in front of the row's own options. Three frames keep the run short should it start after
    // all.
    options.insert(options.begin(), {"--headless", "--frames", "3"});
    return options;
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, RefusedOutputPath,
    testing::Values(
        RefusedOutput{"TelemetryOverTheScript",
                      [](const Setting& s) {
                          return Headless({"--input-script", s.script, "--telemetry", s.script});
                      },
                      "must not write over the --input-script"},
        RefusedOutput{"AudioOverTheScript",
                      [](const Setting& s) {
                          return Headless({"--input-script", s.script, "--audio-out", s.script});
                      },
                      "must not write over the --input-script"},
        RefusedOutput{"RecordingOverTheScriptByAnotherName",
                      [](const Setting& s) {
                          // The extra "." makes the text of the path differ while the file stays
                          // the same, so comparing strings would not notice it.
                          const std::string other = (s.folder / "." / "ride.txt").string();
                          return Headless({"--input-script", s.script, "--record-input", other});
                      },
                      "must not write over the --input-script"},
        RefusedOutput{"TelemetryOverAHardLinkOfTheScript",
                      [](const Setting& s) {
                          // A hard link is a second name with no trace of the first, so even fully
                          // resolved paths differ. Only the identity of the file itself shows the
                          // clash.
                          const std::string link = (s.folder / "link.txt").string();
                          std::filesystem::create_hard_link(s.script, link);
                          return Headless({"--input-script", s.script, "--telemetry", link});
                      },
                      "must not write over the --input-script"},
        RefusedOutput{"TwoOutputsInOneFile",
                      [](const Setting& s) {
                          // The file does not exist yet, so this clash has to be found without one
                          // on disk to look at.
                          const std::string both = (s.folder / "both").string();
                          return Headless({"--telemetry", both, "--audio-out", both});
                      },
                      "name the same file"},
        RefusedOutput{"ScreenshotIntoAPipe",
                      [](const Setting& s) {
                          // Screenshots cannot be combined with --headless, so this row bypasses
                          // the helper and sets its own frame limit.
                          return std::vector<std::string>{"--frames", "1", "--screenshot", s.fifo};
                      },
                      "is not a regular file"},
        RefusedOutput{"TelemetryIntoAPipe",
                      [](const Setting& s) {
                          return Headless({"--telemetry", s.fifo});
                      },
                      "is not a regular file"},
        RefusedOutput{"AudioIntoADevice",
                      [](const Setting& s) {
                          return s.device.empty() ? std::vector<std::string>{}
                                                  : Headless({"--audio-out", s.device});
                      },
                      "is not a regular file"},
        RefusedOutput{"ScreenshotOverADevice",
                      [](const Setting& s) {
                          return s.device.empty() ? std::vector<std::string>{}
                                                  : std::vector<std::string>{
                                                        "--frames", "1", "--screenshot", s.device};
                      },
                      "is not a regular file"},
        RefusedOutput{"RecordingIntoAFolder",
                      [](const Setting& s) {
                          return Headless({"--record-input", s.folder.Path().string()});
                      },
                      "is a folder"},
        RefusedOutput{"PicturesIntoAFile",
                      [](const Setting& s) {
                          // The interval is valid. The fault is the script, a regular file, given
                          // where a folder is expected.
                          return std::vector<std::string>{"--frames", "1", "--screenshot-every",
                                                          "1", s.script};
                      },
                      "is not a folder"}),
    [](const auto& info) { return std::string(info.param.name); });

// A full disk while the run writes: the child may not grow a file past 64 KiB.
int RunWithFileSizeLimit(const std::vector<std::string>& options) {
    // Runs in a child process because the limit and the ignored signal apply to a whole process,
    // and an ordinary user cannot raise a hard limit again.
    ChildProcess child([&](ChildProcess::Channel& channel) {
        // By default this signal kills the process at the limit. Ignored, it lets the write fail
        // with an error that the run can handle, much as on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        channel.Send(std::to_string(RunGame(options)));
    });
    const std::optional<std::string> status = child.ReadLine();
    EXPECT_TRUE(child.WaitSucceeded());
    // If the child dies before it reports, the result is -1, which matches neither status the
    // tests expect.
    return status ? std::stoi(*status) : -1;
}

TEST(OutputWriteErrors, AWavThatFillsTheDiskEndsTheRunNonZero) {
    TempFolder folder;
    const std::string wav = (folder / "run.wav").string();
    // At 60 frames a second 120 frames make two seconds of sound, more than 64 KiB, while 10
    // frames stay below it. The second run writes to the same path, so it also has to cope with
    // the file that the failed run left behind.
    EXPECT_EQ(RunWithFileSizeLimit({"--headless", "--frames", "120", "--audio-out", wav}), 1);
    EXPECT_EQ(RunWithFileSizeLimit({"--headless", "--frames", "10", "--audio-out", wav}), 0)
        << "a recording that fits is no error";
}

TEST(OutputWriteErrors, ARecordingThatFillsTheDiskEndsTheRunNonZero) {
    TempFolder folder;
    const std::string script = (folder / "ride.txt").string();
    {
        // The inner scope closes the stream, so the script is complete before the child reads it.
        // It is written here in the parent, where the size limit does not apply.
        std::ofstream lines(script);
        // W alternates between down and up every 0.01 s, so each line changes the state and gives
        // the recording something to write. The last event is at 39.99 s, and the run of 41
        // seconds goes past it.
        for (int i = 0; i < 4000; ++i) {
            lines << i * 0.01 << " key " << (i % 2 == 0 ? "W down" : "W up") << '\n';
        }
    }
    const std::string recording = (folder / "recorded.txt").string();
    EXPECT_EQ(RunWithFileSizeLimit({"--headless", "--seconds", "41", "--input-script", script,
                                    "--record-input", recording}),
              1);
}

}  // namespace
