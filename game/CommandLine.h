// The program's command line: the device to stand for, the window size, the data folder, a settings file,
// the switches and the launch parameters given as name=value.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/RunMode.h"
#include "platform/Device.h"

namespace game {

struct CommandLine {
    std::string device = "android";
    int width = 1280, height = 720;
    bool sizeGiven = false;
    std::string dataDir;       // empty: the default data folder
    std::string settingsFile;  // empty: the built-in settings only
    bool offline = false;      // no local server inside the game
    bool demoServices = false;
    core::LaunchParameters parameters;
};

struct CommandLineResult {
    std::optional<CommandLine> line;  // none when the program ends at once
    int exitCode = 0;                 // for that end: 0 after --help or --version, else not 0
    std::string output;               // what to print: the help, the version, or a one-line error
};

CommandLineResult parseCommandLine(int argc, const char* const* argv);

// The facts of the device the line asks for; a size given is the device's own screen, so that a tall size on
// a phone is a phone held upright.
platform::DeviceFacts deviceFactsOf(const CommandLine& line, std::vector<std::string> languages);

// The version line: the build date and the versions of the assets, sounds and texts.
std::string versionText();

}  // namespace game
