// Reading the baked assets. Answers come by callback on a later frame, never inside the call, as in a page.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Handle.h"

namespace platform {

struct FileResult {
    std::vector<uint8_t> bytes;
    std::string error;  // empty when the file was read
    bool ok() const { return error.empty(); }
};

class Files {
public:
    virtual ~Files() = default;
    // `path` is relative to the asset folder ("items.png", "locale/en_US.xml"); ".." and absolute paths fail.
    virtual Handle read(const std::string& path, std::function<void(FileResult)> done) = 0;
    // Where the assets are, for messages.
    virtual std::string describe(const std::string& path) const = 0;
};

}  // namespace platform
