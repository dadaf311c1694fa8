/*
 * Reads whole asset files below one folder. read itself only queues a call; the path check, the
 * opening and the reading happen when the queue runs, on the thread that runs it. The handler gets
 * a FileResult with an error text when something failed.
 */
#include "platform/native/DiskFiles.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace platform {

DiskFiles::DiskFiles(std::string folder, CallQueue& answers) : folder_(std::move(folder)), answers_(answers) {}

bool DiskFiles::isAssetPath(std::string_view path) {
    // A zero byte would end the path early when the file is opened, so the name opened would
    // differ from the one checked.
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    while (!path.empty()) {
        auto part = path.substr(0, path.find('/'));
        if (part.empty() || part == "." || part == "..") return false;
        // Drops the part and its slash. The last part has no slash, hence the min: for "a.png" it
        // removes 5 characters, not 6.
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
        } else if (std::ifstream in{full, std::ios::binary | std::ios::ate}) {
            // One read of the whole file: a large picture byte by byte costs more than decoding it.
            const std::streamoff size = in.tellg();
            // The file was opened at its end so that tellg gives the size; reading has to go back
            // to the start.
            in.seekg(0);
            result.bytes.resize(size > 0 ? static_cast<size_t>(size) : 0);
            in.read(reinterpret_cast<char*>(result.bytes.data()), static_cast<std::streamsize>(result.bytes.size()));
            // A short read is an error too. bytes keeps its full size even then, so look at error
            // first.
            if (in.bad() || in.gcount() != static_cast<std::streamsize>(result.bytes.size()))
                result.error = "cannot read " + full;
        } else {
            result.error = "cannot open " + full + ": " + std::strerror(errno);
        }
        done(std::move(result));
    });
}

}  // namespace platform
