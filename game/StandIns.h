// What stands in for the outside world in this build: the local game, level and time server inside the process,
// and the demonstration phone services. A build that cannot carry them (a web page) has neither, and says so.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "game/core/Settings.h"
#include "platform/PhoneServices.h"

namespace game {

class StandIns {
public:
    StandIns();
    ~StandIns();  // stops the server
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;

    // Starts the local server on loopback, its data in `dataFolder`; returns "" or why it cannot.
    std::string startServer(const core::Settings& settings, const std::string& dataFolder);
    bool serverRunning() const;
    // Its base address ("http://127.0.0.1:N/") and its pictures' address ("{id}" for the social id).
    std::string address() const;
    std::string pictureAddress() const;
    void stopServer();

    // The demonstration phone services, drawn on the engine's top layer; none where this build has none.
    // `token` gives the current player's server token: a watched video is credited at the local server.
    // `dimGame` dims the game under a panel unless it is dimmed (true when it dimmed it), `undimGame` undoes it.
    std::optional<platform::PhoneServices> demoServices(engine::Engine& engine, std::function<std::string()> token,
                                                        std::function<bool()> dimGame, std::function<void()> undimGame);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace game
