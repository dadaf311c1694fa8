// The stand-ins of a build for a computer or a phone: the local server and the demonstration services.
#include "game/StandIns.h"
#include "standin/LocalServer.h"
#include "standin/ServerSettings.h"
#include "standin/demo/DemoServices.h"

namespace game {

struct StandIns::Parts {
    std::unique_ptr<standin::LocalServer> server;
    std::unique_ptr<standin::DemoServices> demo;
};

StandIns::StandIns() : parts_(std::make_unique<Parts>()) {}

StandIns::~StandIns() {
    // The demonstration panels may credit a video at the server: they go first.
    parts_->demo.reset();
    stopServer();
}

std::string StandIns::startServer(const core::Settings& settings, const std::string& dataFolder) {
    if (dataFolder.empty()) return "no data folder to keep its players in";
    standin::ServerConfig config =
        standin::serverConfig([&](std::string_view key) { return settings.text(key); },
                              [&](std::string_view key) { return settings.integer(key); }, dataFolder);
    auto server = std::make_unique<standin::LocalServer>(std::move(config));
    if (std::string error = server->start(); !error.empty()) return error;
    parts_->server = std::move(server);
    return "";
}

bool StandIns::serverRunning() const {
    return parts_->server && parts_->server->running();
}

std::string StandIns::address() const {
    return serverRunning() ? parts_->server->address() : "";
}

std::string StandIns::pictureAddress() const {
    return serverRunning() ? parts_->server->pictureAddress() : "";
}

void StandIns::stopServer() {
    if (!parts_->server) return;
    parts_->server->stop();
    parts_->server.reset();
}

std::optional<platform::PhoneServices> StandIns::demoServices(engine::Engine& engine,
                                                              std::function<std::string()> token,
                                                              std::function<bool()> dimGame,
                                                              std::function<void()> undimGame) {
    // A video network pays at the game server, and the social network tells it who joined; only the local
    // server can be told so from here.
    parts_->demo = std::make_unique<standin::DemoServices>(
        engine,
        [this, token](int coins) {
            if (serverRunning()) parts_->server->creditVideo(token(), coins);
        },
        [this, token](const std::vector<std::string>& ids) {
            if (serverRunning()) parts_->server->friendsJoined(token(), ids);
        },
        standin::GameDimming{std::move(dimGame), std::move(undimGame)});
    return parts_->demo->services();
}

}  // namespace game
