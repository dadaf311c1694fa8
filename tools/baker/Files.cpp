/*
 * Reads a file whole into a string and replaces a file whole through a renamed temporary;
 * writeIfChanged joins the two, comparing the old bytes first and writing only when they differ.
 */
#include "tools/baker/Files.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <unistd.h>

#include "tools/baker/BakeError.h"

namespace baker {

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Only bad() counts as a failure here. An empty file sets failbit on the string stream, not on
    // in, and so comes back as an empty string.
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    // A failure here is left to the opening of the part file, which then fails too and is
    // reported.
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    // Write beside and rename, so that a reader never sees half a file.
    // The name is the writer's own: several bakers may share the render cache.
    auto part = path;
    part += fmt::format(".{}-{}.part", ::getpid(), std::hash<std::thread::id>{}(std::this_thread::get_id()));
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw BakeError("cannot write " + path.string());
    }
    std::error_code error;
    std::filesystem::rename(part, path, error);
    if (error) throw BakeError("cannot write " + path.string() + ": " + error.message());
}

bool writeIfChanged(const std::filesystem::path& path, std::string_view bytes) {
    auto old = readFile(path);
    if (old && *old == bytes) return false;
    writeFile(path, bytes);
    return true;
}

}  // namespace baker
