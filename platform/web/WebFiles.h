// The baked assets of a page: fetched from the folder beside the page, so the game plays from any static host
// and under any sub-path.
#pragma once

#include <string>

#include "platform/Files.h"
#include "platform/web/WebHttp.h"

namespace platform {

class WebFiles : public Files {
public:
    WebFiles(WebHttp& http, CallQueue& answers, std::string folder) : http_(http), answers_(answers), folder_(folder) {}
    Handle read(const std::string& path, std::function<void(FileResult)> done) override;
    std::string describe(const std::string& path) const override { return folder_ + path; }

    // The path is below the asset folder: relative, without "..", a scheme, a query or a backslash.
    static bool isAssetPath(const std::string& path);

private:
    WebHttp& http_;
    CallQueue& answers_;
    std::string folder_;
};

}  // namespace platform
