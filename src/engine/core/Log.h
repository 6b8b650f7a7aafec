#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class LogCapture;

// The engine's log. Game code reports every failure here instead of throwing;
// tests read it back through LogCapture.
class Log {
public:
    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view message);

    // Messages below this level are dropped (the console and captures alike).
    static void SetMinimumLevel(LogLevel level);

    // Turns the console output off, for benchmarks and quiet tools.
    static void SetConsoleEnabled(bool enabled);

private:
    friend class LogCapture;
    static void AttachCapture(LogCapture* capture);
    static void DetachCapture(LogCapture* capture);
};

}  // namespace engine
