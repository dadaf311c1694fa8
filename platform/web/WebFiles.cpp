/*
 * Turns an asset path into an address below the folder and fetches it over HTTP. A refused path
 * and a failed fetch both reach `done` as a FileResult with `error` set, so callers handle one
 * kind of answer.
 */
#include "platform/web/WebFiles.h"

#include <string_view>

namespace platform {
namespace {

// Each piece of a path is encoded on its own, so names with blanks ("mp3/go - sound 1.mp3") stay one file.
std::string encodedPath(std::string_view path) {
    std::string out;
    while (true) {
        const size_t slash = path.find('/');
        // Without a slash, npos makes substr take the whole rest, which is the last piece.
        out += urlEncode(path.substr(0, slash));
        if (slash == std::string_view::npos) return out;
        out += '/';
        path.remove_prefix(slash + 1);
    }
}

}  // namespace

bool WebFiles::isAssetPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find_first_of("\\:?#") != std::string::npos) return false;
    std::string_view rest = path;
    while (!rest.empty()) {
        const size_t slash = rest.find('/');
        const std::string_view piece = rest.substr(0, slash);
        // "a//b" fails on its empty piece and "a/../b" on its middle one, while "a..b" passes,
        // since only whole pieces are compared.
        if (piece.empty() || piece == "." || piece == "..") return false;
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return true;
}

Handle WebFiles::read(const std::string& path, std::function<void(FileResult)> done) {
    if (!isAssetPath(path)) {
        // Posted rather than called, so a refusal also arrives through the queue and not inside
        // read.
        return answers_.post([done = std::move(done), path] { done({{}, "not a path below the assets: " + path}); });
    }
    HttpRequest request;
    request.url = folder_ + encodedPath(path);
    request.timeoutSeconds = 120;  // a large atlas on a slow line
    request.maxBytes = 64 << 20;
    // The reply calls describe through `this`, so the WebFiles must outlive the request.
    return http_.request(std::move(request), [done = std::move(done), path, this](HttpResponse response) {
        FileResult result;
        if (!response.error.empty()) {
            result.error = describe(path) + ": " + response.error;
        } else if (!response.ok()) {
            result.error = describe(path) + ": the server answered " + std::to_string(response.status);
        } else {
            result.bytes.assign(response.body.begin(), response.body.end());
        }
        done(std::move(result));
    });
}

}  // namespace platform
