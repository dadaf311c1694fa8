/*
 * Sends requests to the browser's fetch and matches each reply to its callback by id. A request
 * leaves the waiting list either when web_fetch_done takes its callback or when its handle drops
 * it, so a reply after a cancel goes nowhere. Refused addresses never reach the page and are
 * answered through the queue.
 */
#include "platform/web/WebHttp.h"

#include <algorithm>

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/web/Waiting.h"
#include "platform/web/WebCalls.h"

namespace platform {
namespace {

Waiting<std::function<void(HttpResponse)>>& waiting() {
    static Waiting<std::function<void(HttpResponse)>> requests;
    return requests;
}

}  // namespace

bool isFetchableAddress(std::string_view url) {
    if (isWebAddress(url)) return true;
    // Taking unsigned char matters: as signed values, the bytes of UTF-8 letters would be negative
    // and count as below 0x20.
    if (url.empty() || std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
        return false;
    // Without a scheme an address is relative to the page ("assets/menu.png", "/levels/levels.xml",
    // "//host/time.php"); every other scheme ("data:", "blob:", "file:") is refused.
    const size_t colon = url.find(':'), end = url.find_first_of("/?#");
    // A colon is part of a scheme unless a slash, query or fragment comes first: "levels/a:b.xml"
    // has its slash at 6 and colon at 8 and passes, "data:text/plain" has its colon at 4 and slash
    // at 9 and does not.
    return colon == std::string_view::npos || (end != std::string_view::npos && end < colon);
}

Handle WebHttp::request(HttpRequest request, std::function<void(HttpResponse)> done) {
    if (!isFetchableAddress(request.url)) {
        HttpResponse refused;
        refused.error = "not an address the page may fetch: " + request.url;
        return answers_.post([done = std::move(done), refused = std::move(refused)] { done(refused); });
    }
    // Names and values alternate in one flat list, which keeps the headers' order: ["Accept",
    // "text/xml", ...].
    nlohmann::json headers = nlohmann::json::array();
    for (const auto& [name, value] : request.headers) {
        headers.push_back(name);
        headers.push_back(value);
    }
    const int id = waiting().add(std::move(done));
    web_fetch(id, request.method.c_str(), request.url.c_str(), reinterpret_cast<const uint8_t*>(request.body.data()),
              static_cast<int>(request.body.size()), request.contentType.c_str(), headers.dump().c_str(),
              request.timeoutSeconds * 1000, static_cast<double>(request.maxBytes));
    return Handle([id] {
        // Dropped first, so that if cancelling makes the page report back, no callback is left to
        // run.
        waiting().drop(id);
        web_fetch_cancel(id);
    });
}

}  // namespace platform

extern "C" EMSCRIPTEN_KEEPALIVE void web_fetch_done(int id, int status, const uint8_t* bytes, int length,
                                                    const char* error) {
    auto done = platform::waiting().take(id);
    if (!done) return;
    platform::HttpResponse response;
    response.status = status;
    response.error = error ? error : "";
    if (bytes && length > 0) response.body.assign(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
    platform::guarded("reply", [&] { (*done)(std::move(response)); });
}
