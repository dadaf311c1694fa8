// The local server for a test: its own data folder, a clock the test moves, and stop and start again on the
// same port with the same data.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../platform/TempFolder.h"
#include "standin/LocalServer.h"

namespace harness {

class ServerFixture {
public:
    explicit ServerFixture(std::vector<int> lockLevels = {}) : lockLevels_(std::move(lockLevels)) { start(); }

    void start() {
        standin::ServerConfig config;
        config.dataFolder = data_ / "server";
        config.port = port_;
        config.lockLevels = lockLevels_;
        config.now = [this] { return clock_.load(); };
        server_ = std::make_unique<standin::LocalServer>(config);
        const std::string error = server_->start();
        ASSERT_EQ(error, "");
        port_ = server_->port();
    }
    void stop() { server_.reset(); }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    void advance(int64_t seconds) { clock_ += seconds; }
    standin::LocalServer& server() { return *server_; }
    // A folder for the game's own data.
    std::string folder(const std::string& name) const { return data_ / name; }

private:
    TempFolder data_;
    std::vector<int> lockLevels_;
    std::atomic<int64_t> clock_ = 1800000000;
    int port_ = 0;
    std::unique_ptr<standin::LocalServer> server_;
};

}  // namespace harness
