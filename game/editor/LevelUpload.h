// The upload of every level to the level server, made by the editor and answered later, whatever scene is
// then shown: it lives as long as the application, not as the editor scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/Shell.h"
#include "platform/Http.h"

namespace editor {

class LevelUpload {
public:
    static constexpr const char* path = "/levels/levels.php";
    static constexpr const char* savedText = " bytes saved to server";
    static constexpr double timeLimit = 120;

    // `server` gives the level server's base address, scheme included ("" when there is none).
    LevelUpload(platform::Http& http, core::Shell& shell, std::function<std::string()> server);

    // Posts the document as the form field "levels"; the reply, a byte count, shows in the message bar.
    // A failed upload only leaves a line in the log.
    void send(const std::string& document);

private:
    platform::Http& http_;
    core::Shell& shell_;
    std::function<std::string()> server_;
    struct Request {
        platform::Handle handle;  // dropping it cancels the request and its reply
        std::shared_ptr<bool> answered;
    };
    std::vector<Request> requests_;
};

}  // namespace editor
