#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// The write errors of a run's output files (telemetry, a recording, sound). Writers report
// each one here and stop writing that file; the run goes on, and its exit status says that
// an output is incomplete.
class OutputErrors {
public:
    // Logs the error once per file.
    static void Report(std::string_view path, std::string_view error);
    static bool Any();
    // Forgets earlier reports, at the start of a run.
    static void Clear();

private:
    static std::mutex mutex_;
    static std::set<std::string> failedPaths_;
};

}  // namespace engine
