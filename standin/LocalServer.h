// The local game, level and time server, on loopback only: the game server's SOAP methods, "time.php", the
// levels document ("levels/levels.xml", "levels/levels.php"), the hidden reports ("levels/reports.php") and
// profile pictures ("pictures/ID.png"). It runs on its own thread, inside the game or alone, and keeps its
// players in the data folder across restarts.
#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "standin/ServerConfig.h"

namespace standin {

class LocalServer {
public:
    explicit LocalServer(ServerConfig config);
    ~LocalServer();  // stops
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Opens the data folder and starts listening on 127.0.0.1 (a free port when the config gives 0); returns ""
    // or why it cannot.
    std::string start();
    void stop();
    bool running() const;
    int port() const { return port_; }
    // The base address, "http://127.0.0.1:N/".
    std::string address() const;
    // The address of a social id's picture, with "{id}" where the id goes.
    std::string pictureAddress() const { return address() + "pictures/{id}.png"; }
    // A rewarded video paid `coins` to the player of `token`: what a video network reports to a game server.
    bool creditVideo(const std::string& token, int coins);
    // Friends whom the player of `token` invited have joined: what a social network reports to a game server.
    bool friendsJoined(const std::string& token, const std::vector<std::string>& ids);

private:
    struct Parts;
    void route();

    ServerConfig config_;
    std::unique_ptr<Parts> parts_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace standin
