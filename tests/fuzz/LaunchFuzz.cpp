// What starts the game from outside: a page's query and a command line (its arguments cut at NUL bytes).
// Each is read as the game reads it, and the run modes are derived from what it gives.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Broken.h"
#include "game/CommandLine.h"
#include "game/core/RunMode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const core::Settings settings = core::Settings::defaults();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const core::LaunchParameters query = core::parseQuery(input);
    (void)core::RunMode::derive(platform::deviceFactsFor("web", {"en-US"}), settings, query);

    std::vector<std::string> arguments = {"tobrello"};
    for (size_t at = 0; at <= input.size();) {
        const size_t end = std::min(input.find('\0', at), input.size());
        arguments.emplace_back(input.substr(at, end - at));
        at = end + 1;
    }
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    const game::CommandLineResult parsed = game::parseCommandLine(static_cast<int>(argv.size()), argv.data());
    if (!parsed.line) {
        if (parsed.output.empty()) fuzz::broken("the program ends without saying why");
        return 0;
    }
    if (parsed.line->width <= 0 || parsed.line->height <= 0) fuzz::broken("a window of no size");
    (void)core::RunMode::derive(platform::deviceFactsFor(parsed.line->device, {"en-US"}), settings,
                                parsed.line->parameters);
    return 0;
}
