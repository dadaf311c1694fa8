#include "platform/native/DiskFiles.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace platform {

DiskFiles::DiskFiles(std::string folder, CallQueue& answers) : folder_(std::move(folder)), answers_(answers) {}

bool DiskFiles::isAssetPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    while (!path.empty()) {
        auto part = path.substr(0, path.find('/'));
        if (part.empty() || part == "." || part == "..") return false;
        path.remove_prefix(std::min(path.size(), part.size() + 1));
    }
    return true;
}

std::string DiskFiles::describe(const std::string& path) const {
    return folder_ + "/" + path;
}

Handle DiskFiles::read(const std::string& path, std::function<void(FileResult)> done) {
    return answers_.post([path, full = describe(path), done = std::move(done)] {
        FileResult result;
        if (!isAssetPath(path)) {
            result.error = "not a path inside the assets: " + path;
        } else if (std::ifstream in{full, std::ios::binary}) {
            result.bytes.assign(std::istreambuf_iterator<char>(in), {});
            if (in.bad()) result.error = "cannot read " + full;
        } else {
            result.error = "cannot open " + full + ": " + std::strerror(errno);
        }
        done(std::move(result));
    });
}

}  // namespace platform
