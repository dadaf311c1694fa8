// Where the program's own files are on this machine: its executable, the baked assets and the data folder.
#pragma once

#include <string>

namespace platform {

// The running program's file, from /proc/self/exe.
std::string executablePath();
// The assets beside a program: `assets/` next to it (the build tree), else `../share/tobrello/assets/` (installed).
// When neither exists the first is named, so that the message about a missing file points at the build tree.
std::string assetFolderFor(const std::string& executable);
// $XDG_DATA_HOME/tobrello, else ~/.local/share/tobrello.
std::string defaultDataFolder();

}  // namespace platform
