// The stand-ins of a build that cannot carry them (a web page): no local server, no demonstration services.
#include "game/StandIns.h"

namespace game {

struct StandIns::Parts {};

StandIns::StandIns() : parts_(std::make_unique<Parts>()) {}
StandIns::~StandIns() = default;

std::string StandIns::startServer(const core::Settings&, const std::string&) {
    return "this build has no local server";
}

bool StandIns::serverRunning() const {
    return false;
}

std::string StandIns::address() const {
    return "";
}

std::string StandIns::pictureAddress() const {
    return "";
}

void StandIns::stopServer() {}

std::optional<platform::PhoneServices> StandIns::demoServices(engine::Engine&, std::function<std::string()>,
                                                              std::function<bool()>, std::function<void()>) {
    return std::nullopt;
}

}  // namespace game
