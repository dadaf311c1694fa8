// Trace lines: one place that writes what the program reports, so tests can read and silence it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace platform {

enum class LogLevel { Trace, Info, Warning, Error };

// Where lines go; the default writes to standard error (warnings and errors) or nowhere (trace, unless enabled).
using LogSink = std::function<void(LogLevel, std::string_view)>;
void setLogSink(LogSink sink);
void setTraceEnabled(bool enabled);
void logLine(LogLevel level, std::string_view line);

template <typename... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Trace, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Runs `work`; an exception is logged with `what` and ends only this call.
void guarded(std::string_view what, const std::function<void()>& work);

}  // namespace platform
