/*
 * Finds the program's own file and builds the asset and data folder paths from it and from the
 * environment.
 */
#include "platform/native/Paths.h"

#include <cstdlib>
#include <filesystem>

namespace platform {
namespace fs = std::filesystem;

std::string executablePath() {
    std::error_code error;
    auto path = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

// For `/opt/x/bin/game` the second candidate comes back as `/opt/x/share/tobrello/assets`, its
// `..` folded away by name alone.
std::string assetFolderFor(const std::string& executable) {
    auto folder = fs::path(executable).parent_path();
    for (const auto& candidate : {folder / "assets", folder / ".." / "share" / "tobrello" / "assets"}) {
        if (fs::is_directory(candidate)) return candidate.lexically_normal().string();
    }
    return (folder / "assets").string();
}

std::string defaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over, as the XDG rules ask.
    if (data && *data == '/') return (fs::path(data) / "tobrello").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / "tobrello").string();
}

}  // namespace platform
