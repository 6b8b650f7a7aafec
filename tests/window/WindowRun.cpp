/*
 * Builds a shell command that starts the game under xvfb-run, collects its output and exit status,
 * and loads the screenshot it wrote. The other functions measure such a picture or predict where a
 * world point falls in it. Run reports failures through its result, so callers check the exit
 * status and the optional screenshot before using the picture.
 */
#include "WindowRun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/store/Images.h"
#include "support/HeadlessWorld.h"
#include "support/TempFolder.h"

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace window_testing {

namespace {

// Single-quoted for /bin/sh, with embedded quotes closed and escaped.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        // A quote cannot be escaped inside single quotes, so the string is closed, an escaped
        // quote added and the string reopened: it's becomes 'it'\''s'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// Every path the game is given here lies under the caller's folder, so runs with different folders
// do not share files. Only the arguments are quoted; the prefix must stay bare for the shell to
// read it as a variable setting and a command.
std::string CommandLine(const WindowRunOptions& options,
                        const testing_support::TempFolder& folder) {
    std::vector<std::string> arguments{
        EMPINA_GAME_BINARY,
        "--scene",
        options.scene,
        "--frames",
        std::to_string(options.frames),
        "--window",
        std::to_string(options.width) + "x" + std::to_string(options.height),
        "--seed",
        "1",
        "--data-dir",
        (folder / "data").string(),
        "--pictures-dir",
        (folder / "pictures").string(),
        "--screenshot",
        (folder / "screen.png").string()};
    arguments.insert(arguments.end(), options.extraArguments.begin(), options.extraArguments.end());
    // The GL driver and D-Bus keep allocations until the process dies; the
    // leak checker would blame them on the game. Our own code is leak-checked
    // by the headless suites.
    std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1920x1080x24'";
    for (const std::string& argument : arguments) {
        command += " " + ShellQuoted(argument);
    }
    return command + " 2>&1";
}

}  // namespace

// Starts a shell on each call; a shell that cannot be started also counts as not available.
bool WindowRun::Available() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

// The folder object has to outlive both the game and the loading of the picture. The decoded image
// moves into the result, so callers need no file afterwards.
WindowRunResult WindowRun::Run(const WindowRunOptions& options) {
    testing_support::TempFolder folder;
    WindowRunResult result;
    FILE* pipe = popen(CommandLine(options, folder).c_str(), "r");
    if (!pipe) {
        result.output = "xvfb-run could not be started";
        return result;
    }
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.output.append(buffer.data(), read);
    }
    // The pipe is drained before this wait, otherwise a game with much output could block on a
    // full pipe. An end other than a normal exit is reported as -1.
    const int status = pclose(pipe);
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Loading is tried whatever the exit status; a missing or unreadable file leaves the optional
    // empty.
    engine::ReadResult<engine::Image> picture = engine::Images::Load(folder / "screen.png");
    if (picture.Ok()) {
        result.screenshot = std::move(picture.value);
    }
    return result;
}

Rgb AverageColor(const engine::Image& image, int x, int y, int radius) {
    long sums[3] = {0, 0, 0};
    long count = 0;
    // Clamping shrinks the square at the borders: with x = 1 and radius 2, columns 0 to 3 are
    // read, and count holds the pixels really summed.
    for (int row = std::max(y - radius, 0); row <= std::min(y + radius, image.height - 1); ++row) {
        for (int column = std::max(x - radius, 0); column <= std::min(x + radius, image.width - 1);
             ++column) {
            const size_t at = (static_cast<size_t>(row) * static_cast<size_t>(image.width) +
                               static_cast<size_t>(column)) *
                              engine::Image::kChannels;
            for (size_t channel = 0; channel < 3; ++channel) {
                sums[channel] += image.pixels[at + channel];
            }
            ++count;
        }
    }
    // A square wholly outside the picture has no pixels, and returns black instead of dividing by
    // zero.
    if (count == 0) {
        return {};
    }
    return {static_cast<int>(sums[0] / count), static_cast<int>(sums[1] / count),
            static_cast<int>(sums[2] / count)};
}

int LuminanceSpread(const engine::Image& image) {
    // Both extremes start at the opposite end of the range 0 to 765, so the first pixel replaces
    // them. Without pixels the difference is -765, which the final max turns into 0.
    int darkest = 3 * 255;
    int brightest = 0;
    for (size_t at = 0; at + 2 < image.pixels.size(); at += engine::Image::kChannels) {
        const int sum = image.pixels[at] + image.pixels[at + 1] + image.pixels[at + 2];
        darkest = std::min(darkest, sum);
        brightest = std::max(brightest, sum);
    }
    return std::max(brightest - darkest, 0);
}

PixelPosition ProjectToPixel(const SceneCamera& camera, int width, int height,
                             engine::Vector3 world) {
    testing_support::HeadlessWorld headless;
    // The projection call takes no size, so the screen size is set before it.
    engine::RenderWorld::Get().SetScreenSize(width, height);
    engine::GameObject* object = engine::GameObject::Create("Camera");
    object->transform().SetPosition(camera.position);
    object->transform().LookAt(camera.target);
    auto* lens = object->AddComponent<engine::Camera>();
    lens->fieldOfView = camera.fieldOfView;
    const engine::Vector3 screen = lens->WorldToScreenPoint(world);
    // Screen y counts upwards, so at height 360 a y of 0 becomes row 359. Nothing is clamped: a
    // point out of view can give a position outside the picture.
    return {static_cast<int>(std::lround(screen.x)),
            height - 1 - static_cast<int>(std::lround(screen.y))};
}

}  // namespace window_testing
