#include "engine/app/ApplicationOptions.h"

#include "engine/app/Version.h"

#include <CLI/CLI.hpp>

#include <ostream>

namespace engine {

ParsedOptions ParseApplicationOptions(int argc, const char* const* argv, std::ostream& out,
                                      std::ostream& err) {
    ApplicationOptions options;
    CLI::App cli{"Empina: a third-person city riding game.", "empina"};
    cli.set_version_flag("--version", std::string("empina ") + kVersion);
    cli.add_flag("--headless", options.headless, "Run without a window, as fast as possible");
    cli.add_option("--scene", options.scene, "Start in this scene (index or name)");
    cli.add_option("--frames", options.frames, "Stop after this many frames")
        ->check(CLI::PositiveNumber);
    cli.add_option("--seconds", options.seconds, "Stop after this many seconds of game time")
        ->check(CLI::PositiveNumber);
    cli.add_option("--seed", options.seed, "Seed of all randomness, to repeat a run");
    cli.add_option("--data-dir", options.dataDir, "Folder of saved progress and settings");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return ParsedOptions{std::nullopt, cli.exit(error, out, err)};
    }
    return ParsedOptions{options, 0};
}

}  // namespace engine
