/*
 * Posts a document to the configured server and holds the request's handle until a reply has come.
 * A reply marks its request as answered, then goes to the message bar on success or to the log on
 * failure. Several uploads can wait at once.
 */
#include "game/editor/LevelUpload.h"

#include "platform/Log.h"

namespace editor {

LevelUpload::LevelUpload(platform::Http& http, core::Shell& shell, std::function<std::string()> server)
    : http_(http), shell_(shell), server_(std::move(server)) {}

void LevelUpload::send(const std::string& document) {
    // An empty std::function would throw when called, hence the test. Trailing slashes go because
    // path begins with one.
    std::string base = server_ ? server_() : "";
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (!platform::isWebAddress(base)) {
        platform::logWarning("no level server is set: the levels are not uploaded");
        return;
    }
    platform::HttpRequest request = platform::formPost(base + path, "levels", document, timeLimit);
    platform::logInfo("uploading {} bytes of levels to {}", document.size(), request.url);
    // Answered requests are dropped at the next upload.
    std::erase_if(requests_, [](const Request& r) { return *r.answered; });
    // The flag is shared because the callback is made before the Request exists, and entries move
    // when the vector grows.
    auto answered = std::make_shared<bool>(false);
    platform::Handle handle = http_.request(std::move(request), [this, answered](platform::HttpResponse response) {
        *answered = true;
        if (!response.ok()) {
            platform::logWarning("level upload failed: {} {} {}", response.status, response.error, response.body);
            return;
        }
        shell_.showError(response.body + savedText);
    });
    requests_.push_back(Request{std::move(handle), std::move(answered)});
}

}  // namespace editor
