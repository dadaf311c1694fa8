// The options store on disk: one JSON object of texts in FOLDER/options.json, written whole and atomically.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "platform/Store.h"

namespace platform {

class FileStore : public Store {
public:
    // Reads FOLDER/options.json (making the folder if need be). A damaged file is renamed aside and the store starts
    // empty; if it cannot be moved, the store keeps its changes in memory only, so the file is never overwritten.
    explicit FileStore(std::string folder);
    ~FileStore() override;  // writes what is pending

    std::optional<std::string> get(std::string_view key) const override;
    void set(std::string_view key, std::string_view value) override;
    void remove(std::string_view key) override;
    void flush() override;

    const std::string& path() const { return path_; }

private:
    void load();
    void changed();
    void writeLoop();
    bool write(const std::string& text);

    std::string path_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, written_;
    std::map<std::string, std::string, std::less<>> values_;
    uint64_t version_ = 0, writtenVersion_ = 0;
    bool readOnly_ = false, stopping_ = false;
    std::thread writer_;
};

}  // namespace platform
