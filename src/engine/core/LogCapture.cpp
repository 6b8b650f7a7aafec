/*
 * Collects log messages in memory so they can be searched and counted. The constructor registers
 * the object with Log and the destructor removes it; in between, Log::Write calls Record for each
 * message that passes the minimum level.
 */
#include "engine/core/LogCapture.h"

#include <algorithm>

namespace engine {

LogCapture::LogCapture() {
    Log::AttachCapture(this);
}

LogCapture::~LogCapture() {
    Log::DetachCapture(this);
}

void LogCapture::Record(LogLevel level, std::string_view message) {
    // The text is copied because the view may point into a temporary formatted string.
    lines_.push_back({level, std::string(message)});
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        // Matches a case-sensitive substring, not the whole message.
        return line.message.find(text) != std::string::npos;
    });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.level == level && line.message.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(
        lines_.begin(), lines_.end(), [&](const LogLine& line) { return line.level == level; }));
}

}  // namespace engine
