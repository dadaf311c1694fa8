/*
 * Turns the program's arguments into a CommandLine, or into a text and an exit code. CLI11 writes
 * the plain options straight into the line, while the size and the launch parameters are gathered
 * as raw text and checked afterwards by readSize() and readParameter(). Those two return an empty
 * string for success and a message otherwise, and the first message ends the parse through
 * failure().
 */
#include "game/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "game/core/AssetQueues.h"

namespace game {

namespace {

constexpr std::string_view buildDate = "28.07.2016";
constexpr const char* devices[] = {"android", "ios", "web", "developer"};
// The launch parameters a page or an installation may pass; anything else is a mistake worth telling.
constexpr std::string_view parameterNames[] = {"referrer", "ref",      "fb_source", "edit",   "console", "holyday",
                                               "gift",     "language", "levels",    "replay", "position"};
constexpr int smallestSide = 100, largestSide = 16384;

// The whole text must be one number. from_chars stops at the first foreign character without an
// error, so the end is compared too: "800px" is refused, as are an empty text and "+800".
std::optional<int> side(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < smallestSide || value > largestSide)
        return std::nullopt;
    return value;
}

std::string readSize(const std::string& text, CommandLine& line) {
    // Split at the first x: "800x600" gives 800 and 600, while "800x600x2" leaves "600x2" on the
    // right, which side() refuses. The line is written only when both sides hold, so a bad size
    // changes nothing in it.
    const size_t x = text.find('x');
    const auto w = x == std::string::npos ? std::nullopt : side(std::string_view(text).substr(0, x));
    const auto h = x == std::string::npos ? std::nullopt : side(std::string_view(text).substr(x + 1));
    if (!w || !h) return fmt::format("--size {}: give WIDTHxHEIGHT, each {} to {}", text, smallestSide, largestSide);
    line.width = *w;
    line.height = *h;
    line.sizeGiven = true;
    return {};
}

std::string readParameter(const std::string& text, CommandLine& line) {
    // Only the first = divides, so a value may hold more of them: "replay=a=b" gives the value
    // "a=b". An empty value passes, an empty name does not.
    const size_t eq = text.find('=');
    const std::string name = text.substr(0, eq);
    if (eq == std::string::npos || name.empty())
        return fmt::format("{}: not an option or a name=value parameter", text);
    if (std::find(std::begin(parameterNames), std::end(parameterNames), name) == std::end(parameterNames))
        return fmt::format("{}: unknown launch parameter {}", text, name);
    line.parameters[name] = text.substr(eq + 1);
    return {};
}

// Each refused command line ends with exit code 2 and the program's name before the message.
CommandLineResult failure(std::string message) {
    return {std::nullopt, 2, fmt::format("tobrello: {}", message)};
}

}  // namespace

platform::DeviceFacts deviceFactsOf(const CommandLine& line, std::vector<std::string> languages) {
    // The default 1280x720 is not taken for a size asked for: without --size the device facts are
    // made without one.
    if (!line.sizeGiven) return platform::deviceFactsFor(line.device, std::move(languages));
    return platform::deviceFactsFor(line.device, std::move(languages), {line.width, line.height});
}

std::string versionText() {
    return fmt::format("tobrello {} (assets {}, sounds {}, texts {})", buildDate, core::AssetVersions::assets,
                       core::AssetVersions::sounds, core::AssetVersions::translation);
}

CommandLineResult parseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    std::string size;
    std::vector<std::string> parameters;
    CLI::App cli{"Tobrello, a sushi match-3 game.", "tobrello"};
    cli.set_version_flag("--version", versionText());
    cli.add_option("--device", line.device, "the device the game stands for (default android)")
        ->check(CLI::IsMember(std::vector<std::string>(std::begin(devices), std::end(devices))));
    // Bound to a string and not to the line, because the two numbers are taken apart after the
    // parse.
    cli.add_option("--size", size,
                   "the window's size in logical pixels, as WIDTHxHEIGHT (default 1280x720); on a phone, a tall size "
                   "plays in portrait");
    cli.add_option("--data", line.dataDir, "the folder of the options and the local server's data");
    cli.add_option("--settings", line.settingsFile, "a TOML file that overrides single settings");
    cli.add_flag("--offline", line.offline, "leave the local server out");
    cli.add_flag("--demo-services", line.demoServices, "stand in for the phone's social and advertising services");
    cli.add_option("parameters", parameters, "launch parameters: language=fr_FR, replay=CODE, edit=12, ...");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, 0, cli.help()};
    } catch (const CLI::CallForVersion&) {
        return {std::nullopt, 0, versionText()};
    } catch (const CLI::ParseError& error) {
        std::string message = error.what();
        // Keeps the error on one line, as CommandLineResult promises.
        std::replace(message.begin(), message.end(), '\n', ' ');
        return failure(message);
    }
    // An empty text counts as no size and leaves the defaults standing.
    if (!size.empty()) {
        if (auto error = readSize(size, line); !error.empty()) return failure(error);
    }
    for (const std::string& parameter : parameters) {
        if (auto error = readParameter(parameter, line); !error.empty()) return failure(error);
    }
    return {line, 0, {}};
}

}  // namespace game
