/*
 * Carries named calls with lists of texts between the program and the page, as JSON arrays in both
 * directions. The page calls back through a plain C function, which finds the bridge through
 * `current`, so one bridge at a time receives callbacks.
 */
#include "platform/web/WebPageBridge.h"

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/web/WebCalls.h"

namespace platform {
namespace {

WebPageBridge* current = nullptr;

}  // namespace

WebPageBridge::WebPageBridge() {
    // Set before listening starts, so a callback that comes at once already finds the bridge.
    current = this;
    web_page_listen();
}

WebPageBridge::~WebPageBridge() {
    // If a newer bridge has taken over, destroying the older one leaves it in place.
    if (current == this) current = nullptr;
}

void WebPageBridge::call(const std::string& name, const std::vector<std::string>& args) {
    web_page_call(name.c_str(), nlohmann::json(args).dump().c_str());
}

void WebPageBridge::on(const std::string& name, std::function<void(const std::vector<std::string>&)> handler) {
    // A second handler for the same name replaces the first.
    handlers_[name] = std::move(handler);
}

void WebPageBridge::console(const std::string& line) {
    web_console(line.c_str());
}

void WebPageBridge::callback(const std::string& name, const std::vector<std::string>& args) {
    auto it = handlers_.find(name);
    if (it == handlers_.end()) {
        logWarning("the page called back {}, which nothing listens to", name);
        return;
    }
    guarded(name, [&] { it->second(args); });
}

}  // namespace platform

extern "C" EMSCRIPTEN_KEEPALIVE void web_page_callback(const char* name, const char* argsJson) {
    if (!platform::current) return;
    // The page's side builds the list from texts, so anything else is a page that went wrong.
    const auto args = nlohmann::json::parse(argsJson, nullptr, false);
    // Text that does not parse gives no array and no exception, so the handler still runs, with an
    // empty list.
    std::vector<std::string> texts;
    if (args.is_array()) {
        for (const auto& value : args)
            if (value.is_string()) texts.push_back(value.get<std::string>());
    }
    platform::current->callback(name, texts);
}
