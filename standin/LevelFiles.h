// The level server's files in the local server's data folder: the levels document that the editor uploads and
// test runs download, and the hidden reports of running levels.
#pragma once

#include <mutex>
#include <string>

namespace standin {

class LevelFiles {
public:
    static constexpr size_t mostDocument = 4 << 20;
    static constexpr size_t mostReport = 256 << 10;

    explicit LevelFiles(std::string folder) : folder_(std::move(folder)) {}

    // The uploaded document, or an empty levels document when none was uploaded.
    std::string document() const;
    // Keeps an uploaded document; returns "" or why it was refused.
    std::string upload(const std::string& text);
    // Adds a report; returns "" or why it was refused.
    std::string report(const std::string& text, const std::string& when);

private:
    std::string folder_;
    mutable std::mutex mutex_;
};

}  // namespace standin
