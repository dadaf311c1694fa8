/*
 * Hands copied text straight to the page, but keeps the callback of a paste under an id until
 * web_clipboard_done brings the text.
 */
#include "platform/web/WebClipboard.h"

#include <emscripten/emscripten.h>

#include "platform/Log.h"
#include "platform/web/Waiting.h"
#include "platform/web/WebCalls.h"

namespace platform {
namespace {

Waiting<std::function<void(std::string)>>& waiting() {
    static Waiting<std::function<void(std::string)>> pastes;
    return pastes;
}

}  // namespace

void WebClipboard::setText(const std::string& text) {
    web_clipboard_set(text.c_str());
}

void WebClipboard::getText(std::function<void(std::string)> done) {
    // The callback is stored before the page learns its id, so even an answer during this call
    // finds it.
    web_clipboard_wait(waiting().add(std::move(done)));
}

}  // namespace platform

extern "C" EMSCRIPTEN_KEEPALIVE void web_clipboard_done(int id, int, const uint8_t*, int, const char* text) {
    if (auto done = platform::waiting().take(id)) platform::guarded("paste", [&] { (*done)(text ? text : ""); });
}
