#pragma once

#include "engine/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LogLine {
    LogLevel level;
    std::string message;
};

// Records every log message written while it lives. Captures nest: each one
// sees all messages written during its own lifetime.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

    void Record(LogLevel level, std::string_view message);

private:
    std::vector<LogLine> lines_;
};

}  // namespace engine
