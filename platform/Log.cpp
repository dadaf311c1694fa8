/*
 * Sends each log line, under one lock, to the installed sink or else to standard error. The trace
 * switch counts only without a sink: an installed one gets trace lines too.
 */
#include "platform/Log.h"

#include <cstdio>
#include <exception>
#include <mutex>

namespace platform {
namespace {

// The store writes from its own thread, so lines and the sink are guarded by one lock.
std::recursive_mutex& lock() {
    // Recursive, so a sink that logs a line itself does not deadlock on its own thread.
    static std::recursive_mutex mutex;
    return mutex;
}
LogSink& sink() {
    static LogSink current;
    return current;
}
bool traceEnabled = false;

// Indexed by LogLevel, so the order must follow the enum.
constexpr const char* prefixes[] = {"trace: ", "", "warning: ", "error: "};

}  // namespace

void setLogSink(LogSink newSink) {
    std::lock_guard guard(lock());
    sink() = std::move(newSink);
}

void setTraceEnabled(bool enabled) {
    std::lock_guard guard(lock());
    traceEnabled = enabled;
}

void logLine(LogLevel level, std::string_view line) {
    std::lock_guard guard(lock());
    if (sink()) {
        sink()(level, line);
        return;
    }
    if (level == LogLevel::Trace && !traceEnabled) return;
    // A string_view need not end in a null, so its length bounds the print.
    std::fprintf(stderr, "%s%.*s\n", prefixes[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
}

void guarded(std::string_view what, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        logError("{}: {}", what, error.what());
    } catch (...) {
        logError("{}: an exception that is not a std::exception", what);
    }
}

}  // namespace platform
