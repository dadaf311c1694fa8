// The game program: reads the command line and the settings, opens the window and runs the game.
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>

#include "game/CommandLine.h"
#include "game/Factories.h"
#include "game/TobrelloGame.h"
#include "platform/native/Paths.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

constexpr int badArguments = 2, noWindow = 1;

int fail(const std::string& line) {
    std::fprintf(stderr, "tobrello: %s\n", line.c_str());
    return badArguments;
}

}  // namespace

int main(int argc, char** argv) {
    const game::CommandLineResult parsed = game::parseCommandLine(argc, argv);
    if (!parsed.line) {
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.output.c_str());
        return parsed.exitCode;
    }
    game::CommandLine line = *parsed.line;
    // The options and the local server's players are kept in one folder.
    if (line.dataDir.empty()) line.dataDir = platform::defaultDataFolder();
    core::Settings settings = core::Settings::defaults();
    if (!line.settingsFile.empty()) {
        std::ifstream file(line.settingsFile);
        if (!file) return fail(line.settingsFile + ": cannot be read");
        std::stringstream text;
        text << file.rdbuf();
        if (const std::string error = settings.override(text.str(), line.settingsFile); !error.empty())
            return fail(error);
    }
    platform::PlatformConfig config;
    config.device = game::deviceFactsOf(line, platform::systemLanguages());
    config.assetFolder = platform::assetFolderFor(platform::executablePath());
    config.dataFolder = line.dataDir;
    config.width = line.width;
    config.height = line.height;
    std::string error;
    auto window = platform::createSdlPlatform(config, error);
    if (!window) {
        std::fprintf(stderr, "tobrello: %s\n", error.c_str());
        return noWindow;
    }
    try {
        game::TobrelloGame game(*window, settings, line, game::gameFactories());
        return window->run();
    } catch (const std::exception& error) {
        // Errors inside the running game are logged where they happen and play goes on; this is one that
        // came before the game could start, or after it ended.
        std::fprintf(stderr, "tobrello: %s\n", error.what());
        return noWindow;
    }
}
