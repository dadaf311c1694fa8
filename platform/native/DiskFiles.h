// The baked assets read from a folder on disk; each answer comes on the queue's next run.
#pragma once

#include <string>

#include "platform/CallQueue.h"
#include "platform/Files.h"

namespace platform {

class DiskFiles : public Files {
public:
    DiskFiles(std::string folder, CallQueue& answers);
    Handle read(const std::string& path, std::function<void(FileResult)> done) override;
    std::string describe(const std::string& path) const override;

    // Whether `path` stays inside the asset folder: relative, no "..", no empty part.
    static bool isAssetPath(std::string_view path);

private:
    std::string folder_;
    CallQueue& answers_;
};

}  // namespace platform
