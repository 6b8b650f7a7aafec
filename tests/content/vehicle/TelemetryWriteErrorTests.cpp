// Telemetry that fills the disk is reported and the run ends non-zero, not cut short in
// silence.
#include "content/scenes/SceneList.h"

#include "engine/app/Application.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <string>
#include <vector>

namespace content_tests {
namespace {

// The test track headless, in a child that may not grow a file past 16 KiB (a full disk).
int RideWithFileSizeLimit(const testing_support::TempFolder& folder, const char* seconds) {
    const std::string telemetry = (folder / "ride.csv").string();
    const std::string data = (folder / "data").string();
    testing_support::ChildProcess child([&](testing_support::ChildProcess::Channel& channel) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16 * 1024, 16 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        content::RegisterScenes();
        const std::vector<const char*> argv{
            "empina", "--headless",  "--scene",         "test-track", "--seconds",
            seconds,  "--telemetry", telemetry.c_str(), "--data-dir", data.c_str()};
        engine::Application application;
        channel.Send(std::to_string(application.Run(static_cast<int>(argv.size()), argv.data())));
    });
    const std::optional<std::string> status = child.ReadLine();
    EXPECT_TRUE(child.WaitSucceeded());
    return status ? std::stoi(*status) : -1;
}

TEST(TelemetryWriteError, AFullDiskEndsTheRunWithAFailure) {
    testing_support::TempFolder folder;
    EXPECT_EQ(RideWithFileSizeLimit(folder, "3"), 1) << "three seconds of rows do not fit";
    EXPECT_EQ(RideWithFileSizeLimit(folder, "0.1"), 0) << "a few rows fit";
}

}  // namespace
}  // namespace content_tests
