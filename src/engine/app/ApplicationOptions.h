#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace engine {

// What the command line asks of a run.
struct ApplicationOptions {
    bool headless = false;
    std::string scene = "0";
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string picturesDir;
    // The window's size (and, headless, the screen size cameras compute with).
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    // A PNG of the last frame, written when the run ends; needs the window.
    std::string screenshot;
    // PNGs taken every so many seconds of game time into a folder; needs the window.
    std::optional<double> screenshotInterval;
    std::string screenshotFolder;
    // A WAV file of the headless run's mixed sound, written as the run goes.
    std::string audioOut;
    // Input events replayed at their times, and the file the player's input is recorded to.
    std::string inputScript;
    std::string recordInput;
    // The game's own options: the vehicle the player drives (a template name,
    // empty for the scene's default) and a CSV of its state per fixed step
    // (of the walking character's when the run starts on foot).
    std::string vehicle;
    std::string telemetry;
    // The scene starts with the player's character on foot beside the vehicle.
    bool startOnFoot = false;
    // Simulates a phone: the mouse and SDL touches become touches, keys tilt the accelerometer.
    bool mobile = false;
    // The touch steering scheme to store and use (0-4); unset keeps the stored one.
    std::optional<int> controlScheme;
    // The interface language to start in ("pt-BR", "en-US" or "es-ES"); empty keeps the saved one.
    std::string language;
    // The network counts as unreachable, to play what a phone without a connection does.
    bool offline = false;
    // "house" shows the game's own advert; "none" has no advert to show, so every advert fails.
    std::string ads = "house";
};

struct ParsedOptions {
    std::optional<ApplicationOptions> options;
    // The exit status when the run must not start: 0 after --help or
    // --version, non-zero for bad options.
    int exitCode = 0;
};

// Parses the command line; help, version and errors are written to `out` and `err`.
ParsedOptions ParseApplicationOptions(int argc, const char* const* argv, std::ostream& out,
                                      std::ostream& err);

}  // namespace engine
