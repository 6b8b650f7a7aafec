/*
 * Turns the command line into an ApplicationOptions value, or into an exit status when the run
 * must not start. The options are bound to the fields of one local value, so parsing fills it in
 * place and an option left out keeps its default. Texts that need a stricter reading go through
 * small parsers that return false, which the callbacks turn into a CLI11 error. Those errors, and
 * the help and version requests, meet in one catch block. Combinations of options are judged last,
 * once everything has been read.
 */
#include "engine/app/ApplicationOptions.h"

#include "engine/app/Version.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <vector>

namespace engine {

namespace {

// Beyond any screen, and beyond what a frame buffer may be.
constexpr int kMaxWindowSide = 16384;

// "WxH" with both sides positive and at most kMaxWindowSide; false leaves the sizes as they were.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    int parsedWidth = 0;
    int parsedHeight = 0;
    char separator = 0;
    char trailing = 0;
    // The number of conversions does most of the checking: "1280x720" fills three, "1280x" only
    // two, and "1280x720p" four, because the last %c is there just to catch leftover text.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &parsedWidth, &separator, &parsedHeight, &trailing) !=
            3 ||
        (separator != 'x' && separator != 'X') || parsedWidth <= 0 || parsedHeight <= 0 ||
        parsedWidth > kMaxWindowSide || parsedHeight > kMaxWindowSide) {
        return false;
    }
    // Assigned only after both sides have passed, so a refused text never leaves a new width
    // beside an old height.
    width = parsedWidth;
    height = parsedHeight;
    return true;
}

// A positive, finite number of seconds; false leaves `seconds` as it was. CLI11's own
// positive-number check lets "nan" through, and a run of nan seconds never ends.
bool ParseSeconds(const std::string& text, std::optional<double>& seconds) {
    double parsed = 0.0;
    char trailing = 0;
    // Comparisons with nan are false, so !(parsed > 0.0) refuses nan together with zero and
    // negative numbers, where parsed <= 0.0 would let it through. "inf" passes that test and is
    // stopped by isfinite. "2.5" converts one item; "2.5s" converts two and is refused.
    if (std::sscanf(text.c_str(), "%lf%c", &parsed, &trailing) != 1 || !(parsed > 0.0) ||
        !std::isfinite(parsed)) {
        return false;
    }
    seconds = parsed;
    return true;
}

// Digits only: "-1" would otherwise wrap around to the largest seed without a word.
bool ParseSeed(const std::string& text, std::optional<uint64_t>& seed) {
    uint64_t parsed = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, parsed);
    // from_chars takes no minus sign for an unsigned type, so "-1" is an error. "12a" parses as 12
    // but stops before the end, and 18446744073709551616 (2^64) is reported as out of range; both
    // are refused.
    if (text.empty() || error != std::errc() || stop != end) {
        return false;
    }
    seed = parsed;
    return true;
}

}  // namespace

ParsedOptions ParseApplicationOptions(int argc, const char* const* argv, std::ostream& out,
                                      std::ostream& err) {
    // The bindings and callbacks below keep references into this value, so it has to stay alive
    // and in place until the parse is over.
    ApplicationOptions options;
    CLI::App cli{"Empina: a third-person city riding game.", "empina"};
    cli.set_version_flag("--version", std::string("empina ") + kVersion);
    cli.add_flag("--headless", options.headless, "Run without a window, as fast as possible");
    cli.add_option("--scene", options.scene, "Start in this scene (index or name)");
    cli.add_option("--frames", options.frames, "Stop after this many frames")
        ->check(CLI::PositiveNumber);
    cli.add_option_function<std::string>(
           "--seconds",
           [&options](const std::string& text) {
               // A ValidationError is a CLI::ParseError, so throwing it from a callback ends in
               // the catch below like CLI11's own errors.
               if (!ParseSeconds(text, options.seconds)) {
                   throw CLI::ValidationError("--seconds", "expected a positive number of seconds");
               }
           },
           "Stop after this many seconds of game time")
        ->type_name("S");
    cli.add_option_function<std::string>(
           "--seed",
           [&options](const std::string& text) {
               if (!ParseSeed(text, options.seed)) {
                   throw CLI::ValidationError("--seed", "expected a whole number from 0 to 2^64-1");
               }
           },
           "Seed of all randomness (0 to 2^64-1), to repeat a run")
        ->type_name("N");
    cli.add_option("--data-dir", options.dataDir, "Folder of saved progress and settings");
    cli.add_option("--pictures-dir", options.picturesDir, "Folder where photos are saved");
    cli.add_option_function<std::string>(
           "--window",
           [&options](const std::string& size) {
               if (!ParseWindowSize(size, options.windowWidth, options.windowHeight)) {
                   throw CLI::ValidationError("--window", "expected WIDTHxHEIGHT, e.g. 1280x720");
               }
           },
           "Window size in pixels, WIDTHxHEIGHT")
        ->type_name("WxH");
    cli.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen (F11 toggles it)");
    cli.add_option("--screenshot", options.screenshot, "Write the last frame to this PNG file");
    cli.add_option_function<std::vector<std::string>>(
           "--screenshot-every",
           [&options](const std::vector<std::string>& values) {
               // expected(2) below makes CLI11 refuse fewer or more values, so both indexes exist
               // here. "--screenshot-every 2 shots" gives an interval of 2.0 and the folder
               // "shots".
               if (!ParseSeconds(values[0], options.screenshotInterval)) {
                   throw CLI::ValidationError("--screenshot-every",
                                              "expected a positive number of seconds");
               }
               options.screenshotFolder = values[1];
           },
           "Write a PNG every SECONDS of game time into DIR")
        ->expected(2)
        ->type_name("SECONDS DIR");
    cli.add_option("--audio-out", options.audioOut,
                   "Record the headless run's sound to this WAV file")
        ->type_name("FILE.wav");
    cli.add_option("--input-script", options.inputScript, "Replay the timed input events of FILE")
        ->type_name("FILE");
    cli.add_option("--record-input", options.recordInput,
                   "Record the player's input to FILE as an input script")
        ->type_name("FILE");
    cli.add_option("--vehicle", options.vehicle,
                   "Drive this vehicle (motorcycle, car, bicycle, ...)")
        ->type_name("NAME");
    cli.add_option("--telemetry", options.telemetry,
                   "Write the player vehicle's (on foot: the character's) state per fixed step "
                   "to this CSV file")
        ->type_name("FILE.csv");
    cli.add_flag("--start-on-foot", options.startOnFoot,
                 "Start standing beside the vehicle instead of riding it");
    cli.add_flag("--mobile", options.mobile,
                 "Simulate a phone: mouse and touches are touches, I/J/K/L tilt the device");
    // Both ends of the range are allowed: 0 and 4 pass, 5 is an error. Without the option the
    // field stays unset, which is not the same as choosing 0.
    cli.add_option("--control-scheme", options.controlScheme,
                   "Touch steering: 0 joystick, 1 stick, 2 buttons, 3 tilt, 4 wheel (kept)")
        ->check(CLI::Range(0, 4));
    // The match is exact, case included: "pt-br" is refused.
    cli.add_option("--lang", options.language, "Interface language")
        ->check(CLI::IsMember({"pt-BR", "en-US", "es-ES"}));
    cli.add_flag("--offline", options.offline, "Act as if the network could not be reached");
    cli.add_option("--ads", options.ads, "Adverts: the house advert, or none available")
        ->check(CLI::IsMember({"house", "none"}));

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version; exit prints the text that belongs to the
        // error and returns 0 for those two, non-zero for a real mistake. The empty optional is
        // what tells the caller not to start.
        return ParsedOptions{std::nullopt, cli.exit(error, out, err)};
    }
    // Options can come in any order, so this can only be judged after the parse. Testing the
    // interval is enough for --screenshot-every, since its callback sets the folder along with it.
    if (options.headless && (!options.screenshot.empty() || options.screenshotInterval)) {
        err << "empina: --screenshot needs the window; a headless run draws nothing\n";
        return ParsedOptions{std::nullopt, 2};
    }
    if (!options.headless && !options.audioOut.empty()) {
        err << "empina: --audio-out needs --headless; a window plays its sound on the speakers\n";
        return ParsedOptions{std::nullopt, 2};
    }
    return ParsedOptions{options, 0};
}

}  // namespace engine
