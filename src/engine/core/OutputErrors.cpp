/*
 * Failed paths sit in one process-wide set, and each method locks the same mutex, so threads can
 * report and query concurrently.
 */
#include "engine/core/OutputErrors.h"

#include "engine/core/Log.h"

namespace engine {

std::mutex OutputErrors::mutex_;
std::set<std::string> OutputErrors::failedPaths_;

void OutputErrors::Report(std::string_view path, std::string_view error) {
    std::lock_guard lock(mutex_);
    // The insertion succeeds only for a new path, so repeats go unlogged.
    if (failedPaths_.emplace(path).second) {
        Log::Error("Cannot write {}: {}; the file is incomplete", path, error);
    }
}

bool OutputErrors::Any() {
    std::lock_guard lock(mutex_);
    return !failedPaths_.empty();
}

void OutputErrors::Clear() {
    std::lock_guard lock(mutex_);
    failedPaths_.clear();
}

}  // namespace engine
