/*
 * Builds a command line from a Launch, parses it as the game would, and sets up a headless
 * platform and then the game on it. Time moves only when a caller advances the platform, so
 * start() must come before the other methods. The message readers look straight into the app's
 * display objects.
 */
#include "GameFixture.h"

#include "engine/display/TextField.h"

GameFixture::GameFixture() = default;

void GameFixture::start(const Launch& launch) {
    std::vector<const char*> args = {"tobrello"};
    if (!launch.data.empty()) args.insert(args.end(), {"--data", launch.data.c_str()});
    // Declared outside the condition because args keeps only pointers, which must stay valid until
    // parsing ends.
    const std::string size = std::to_string(launch.width) + "x" + std::to_string(launch.height);
    if (launch.sizeGiven) args.insert(args.end(), {"--size", size.c_str()});
    for (const std::string& argument : launch.arguments) args.push_back(argument.c_str());
    const auto parsed = game::parseCommandLine(static_cast<int>(args.size()), args.data());
    if (!parsed.line) throw std::runtime_error(parsed.output);
    game::CommandLine line = *parsed.line;
    line.device = launch.device;
    platform::PlatformConfig config;
    config.device = game::deviceFactsOf(line, {"en-US"});
    config.assetFolder = assets.folder().string();
    config.width = launch.width;
    config.height = launch.height;
    config.dataFolder = launch.data;
    // Before a second start, `game` must be reset: this assignment destroys the platform the old
    // game was built on.
    platform = std::make_unique<platform::HeadlessPlatform>(config);
    for (const auto& [key, value] : stored) platform->store().set(key, value);
    if (http) platform->fakeHttp(http);
    game = std::make_unique<game::TobrelloGame>(*platform, settings, *parsed.line, factories);
}

bool GameFixture::runUntilStarted(double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
        // Checked before each step, so a startup failure ends the wait early with false.
        if (game->app()->startup.started() || !game->app()->startup.failure().empty())
            return game->app()->startup.started();
        platform->advance(0.1);
    }
    return game->app()->startup.started();
}

namespace {

std::string textIn(const engine::DisplayObject* object) {
    if (auto* field = dynamic_cast<const engine::TextField*>(object)) return field->text();
    if (auto* container = dynamic_cast<const engine::Container*>(object)) {
        for (const auto& child : container->children()) {
            // Depth first: empty fields are passed over, and the first non-empty text wins.
            if (auto text = textIn(child.get()); !text.empty()) return text;
        }
    }
    return {};
}

}  // namespace

std::string GameFixture::messageText() {
    const auto& text = app().messageBar.text();
    return text ? textIn(text.get()) : "";
}

bool GameFixture::messageShown() {
    const auto& bar = app().messageBar.bar();
    return bar && bar->visible();
}
