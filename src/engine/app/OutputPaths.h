#pragma once

#include <iosfwd>

namespace engine {

struct ApplicationOptions;

// The files a run writes (--screenshot, --audio-out, --record-input, --telemetry) and the
// folder of --screenshot-every are checked before anything starts: an output must be a new
// file or a regular one (never a device, a pipe or a folder), and no output may be an input
// of the run or another output.
class OutputPaths {
public:
    // False, with the reason written to `err`, when the run must not start.
    static bool Check(const ApplicationOptions& options, std::ostream& err);
};

}  // namespace engine
