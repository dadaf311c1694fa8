#include "platform/web/WebPlatform.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/PartsPlatform.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebBrowser.h"
#include "platform/web/WebCalls.h"
#include "platform/web/WebClipboard.h"
#include "platform/web/WebFiles.h"
#include "platform/web/WebHttp.h"
#include "platform/web/WebPageBridge.h"
#include "platform/web/WebStore.h"
#include "platform/web/WebWindow.h"

namespace platform {
namespace {

// An animation frame this close before the grid's next frame already counts as that frame: the browser's
// frames are never exactly on the game's grid.
constexpr double frameSlack = 0.004;
constexpr double dotsPerCssInch = 96;
constexpr const char* storePrefix = "tobrello.options.";

class WebClock : public Clock {
public:
    double now() const override { return emscripten_get_now() / 1000; }
    int64_t wallMillis() const override { return static_cast<int64_t>(emscripten_date_now()); }
};

std::string takeText(char* text) {
    std::string copy = text ? text : "";
    std::free(text);
    return copy;
}

// What the page's platform is made of, in the order it is made.
struct WebParts {
    WebParts(CallQueue& answers, const PlatformConfig& config)
        : http(answers), files(http, answers, config.assetFolder), store(storePrefix), workers(answers) {}

    WebWindow window;
    WebClock clock;
    WebHttp http;
    WebFiles files;
    WebStore store;
    WebAudio audio;
    WebClipboard clipboard;
    WebBrowser browser;
    WebPageBridge page;
    // The page's program has no threads: work runs between frames.
    QueueWorkers workers;
};

class WebPlatform : public PartsPlatform<WebParts> {
public:
    explicit WebPlatform(const PlatformConfig& config) : PartsPlatform(config.device, config) {}

    bool open(std::string& error) {
        if (!parts_.window.open(error)) return false;
        // A software renderer names itself, and is known only once the context exists.
        std::string renderer = takeText(web_renderer());
        std::transform(renderer.begin(), renderer.end(), renderer.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        device_.softwareRendering =
            renderer.find("software") != std::string::npos || renderer.find("swiftshader") != std::string::npos;
        return true;
    }
    void quit(int) override { emscripten_cancel_main_loop(); }
    // Frames go on from the browser's loop after this returns, so what the program made must outlive main.
    int run() override {
        emscripten_set_main_loop_arg([](void* self) { static_cast<WebPlatform*>(self)->animationFrame(); }, this, 0,
                                     EM_FALSE);
        return 0;
    }

private:
    void animationFrame();
};

void WebPlatform::animationFrame() {
    answers_.run();
    auto& window = parts_.window;
    window.followSize();
    // While the context is gone nothing can be drawn; the game is hidden until it is back.
    if (window.contextLost()) return;
    const double now = parts_.clock.now();
    if (now + frameSlack < pacer_.due()) return;
    pacer_.frameBegins(now, window.frameRate());
    frame(now);
}

}  // namespace

DeviceFacts webDeviceFacts() {
    DeviceFacts facts = deviceFactsFor("web", {});
    const auto page = nlohmann::json::parse(takeText(web_page_facts()), nullptr, false);
    if (!page.is_object()) return facts;
    facts.programAddress = page.value("address", facts.programAddress);
    facts.query = page.value("query", "");
    for (const auto& language : page.value("languages", nlohmann::json::array()))
        if (language.is_string()) facts.languages.push_back(language.get<std::string>());
    facts.screenWidth = page.value("screenWidth", facts.screenWidth);
    facts.screenHeight = page.value("screenHeight", facts.screenHeight);
    facts.dotsPerInch = dotsPerCssInch * page.value("pixelRatio", 1.0);
    // A browser on a phone is still a web page: the game plays its page branches there, with touch.
    facts.manufacturer = "Web " + page.value("platform", std::string());
    return facts;
}

std::string webSettingsText() {
    return takeText(web_settings_text());
}

std::unique_ptr<Platform> createWebPlatform(const PlatformConfig& config, std::string& error) {
    auto platform = std::make_unique<WebPlatform>(config);
    if (!platform->open(error)) return nullptr;
    return platform;
}

}  // namespace platform
