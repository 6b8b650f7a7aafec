/*
 * Sends each log message to a colored stderr logger and to the attached captures. Both share one
 * process-wide state, which also holds the minimum level and the console switch. Turning the
 * console off leaves the captures working.
 */
#include "engine/core/Log.h"

#include "engine/core/LogCapture.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> console;
    std::vector<LogCapture*> captures;
    LogLevel minimumLevel = LogLevel::Info;
    bool consoleEnabled = true;
};

LogState& State() {
    static LogState state;
    // The logger is created on the first use of the state, whichever Log function that is.
    if (!state.console) {
        state.console = spdlog::stderr_color_mt("empina");
        state.console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    }
    return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    // Reached only by a value outside the enum, which is logged as an error.
    return spdlog::level::err;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    // Relies on the enum order Info, Warning, Error: a minimum of Warning drops Info only.
    if (level < state.minimumLevel) {
        return;
    }
    if (state.consoleEnabled) {
        state.console->log(ToSpdlog(level), "{}", message);
    }
    for (LogCapture* capture : state.captures) {
        capture->Record(level, message);
    }
}

void Log::SetMinimumLevel(LogLevel level) {
    State().minimumLevel = level;
}

void Log::SetConsoleEnabled(bool enabled) {
    State().consoleEnabled = enabled;
}

void Log::AttachCapture(LogCapture* capture) {
    // The pointer is not owned, so a capture must detach before it dies.
    State().captures.push_back(capture);
}

void Log::DetachCapture(LogCapture* capture) {
    auto& captures = State().captures;
    captures.erase(std::remove(captures.begin(), captures.end(), capture), captures.end());
}

}  // namespace engine
