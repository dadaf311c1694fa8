// Collects the log lines written while it lives, so a test can check what was reported and keep the output quiet.
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Log.h"

class LogCapture {
public:
    LogCapture() {
        platform::setLogSink([this](platform::LogLevel level, std::string_view line) {
            std::lock_guard lock(mutex_);
            if (level >= platform::LogLevel::Warning) lines_.emplace_back(line);
        });
    }
    ~LogCapture() { platform::setLogSink(nullptr); }

    // Whether a warning or error containing `text` was written.
    bool has(std::string_view text) const {
        std::lock_guard lock(mutex_);
        return std::any_of(lines_.begin(), lines_.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    size_t count() const {
        std::lock_guard lock(mutex_);
        return lines_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};
