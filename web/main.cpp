// The game in a web page: launch parameters come from the page's query, the assets from the folder beside it.
#include <memory>
#include <string>

#include "game/CommandLine.h"
#include "game/Factories.h"
#include "game/TobrelloGame.h"
#include "platform/Log.h"
#include "platform/web/WebPlatform.h"

namespace {

constexpr int noWebGl = 1;

}  // namespace

int main() {
    // The browser's loop runs frames after main has returned, so what main makes lives for the page's lifetime.
    static core::Settings settings = core::Settings::defaults();
    static game::CommandLine line;
    // A fault in the page's settings file goes to the console; a page has nobody to refuse to start for.
    if (const std::string error = settings.override(platform::webSettingsText(), "settings.toml"); !error.empty())
        platform::logError("{}", error);
    platform::PlatformConfig config;
    config.device = platform::webDeviceFacts();
    config.assetFolder = "assets/";
    line.device = "web";
    line.offline = true;  // a page runs no server inside itself
    line.parameters = core::parseQuery(config.device.query);
    std::string error;
    static std::unique_ptr<platform::Platform> platform = platform::createWebPlatform(config, error);
    if (!platform) {
        platform::logError("tobrello: {}", error);
        return noWebGl;
    }
    static game::TobrelloGame game(*platform, settings, line, game::gameFactories());
    return platform->run();
}
