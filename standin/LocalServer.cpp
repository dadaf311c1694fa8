#include "standin/LocalServer.h"

#include <chrono>
#include <filesystem>

#include <httplib.h>

#include "platform/Log.h"
#include "standin/GameMethods.h"
#include "standin/LevelFiles.h"
#include "standin/Pictures.h"

namespace standin {

namespace {

constexpr size_t mostRequestBytes = 5 << 20;
constexpr const char* loopback = "127.0.0.1";
constexpr int threads = 4;
constexpr time_t keepAliveSeconds = 1;

int64_t systemSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

struct LocalServer::Parts {
    Parts(const ServerConfig& config)
        : store(config.dataFolder + "/game.sqlite", config.firstPlayerId),
          methods(store, config),
          levels(config.dataFolder) {}
    httplib::Server http;
    GameStore store;
    GameMethods methods;
    LevelFiles levels;
};

LocalServer::LocalServer(ServerConfig config) : config_(std::move(config)) {
    if (!config_.now) config_.now = systemSeconds;
}

LocalServer::~LocalServer() {
    stop();
}

std::string LocalServer::start() {
    if (running()) return "";
    std::error_code error;
    std::filesystem::create_directories(config_.dataFolder, error);
    if (error) return config_.dataFolder + ": " + error.message();
    try {
        parts_ = std::make_unique<Parts>(config_);
    } catch (const std::exception& e) {
        return e.what();
    }
    route();
    parts_->http.new_task_queue = [] { return new httplib::ThreadPool(threads); };
    parts_->http.set_payload_max_length(mostRequestBytes);
    // A connection kept open would hold up a stop until it times out.
    parts_->http.set_keep_alive_timeout(keepAliveSeconds);
    port_ = config_.port > 0 ? (parts_->http.bind_to_port(loopback, config_.port) ? config_.port : -1)
                             : parts_->http.bind_to_any_port(loopback);
    if (port_ <= 0) {
        parts_.reset();
        port_ = 0;
        return "cannot listen on " + std::string(loopback) + ":" + std::to_string(config_.port);
    }
    parts_->methods.setPictureBase(address() + "pictures/");
    thread_ = std::thread([http = &parts_->http] { http->listen_after_bind(); });
    while (!parts_->http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    platform::logInfo("local server on {}", address());
    return "";
}

void LocalServer::stop() {
    if (!parts_) return;
    parts_->http.stop();
    if (thread_.joinable()) thread_.join();
    parts_.reset();
}

bool LocalServer::running() const {
    return parts_ && parts_->http.is_running();
}

std::string LocalServer::address() const {
    return "http://" + std::string(loopback) + ":" + std::to_string(port_) + "/";
}

bool LocalServer::creditVideo(const std::string& token, int coins) {
    return parts_ && parts_->methods.creditVideo(token, coins);
}

void LocalServer::route() {
    Parts& parts = *parts_;
    auto now = config_.now;
    parts.http.Post("/index.php", [&parts](const httplib::Request& request, httplib::Response& reply) {
        if (request.get_param_value("r") != "soap/wsdl") {
            reply.status = 404;
            return;
        }
        const GameMethods::Answer answer = parts.methods.answer(request.body);
        reply.status = answer.fault ? (answer.senderFault ? 400 : 500) : 200;
        reply.set_content(answer.body, "application/soap+xml; charset=utf-8");
    });
    parts.http.Get("/time.php", [now](const httplib::Request&, httplib::Response& reply) {
        reply.set_content("time=" + std::to_string(now()), "text/plain");
    });
    parts.http.Get("/levels/levels.xml", [&parts](const httplib::Request&, httplib::Response& reply) {
        reply.set_content(parts.levels.document(), "application/xml");
    });
    parts.http.Post("/levels/levels.php", [&parts](const httplib::Request& request, httplib::Response& reply) {
        const std::string text = request.get_param_value("levels");
        if (const std::string why = parts.levels.upload(text); !why.empty()) {
            reply.status = 400;
            reply.set_content(why, "text/plain");
            return;
        }
        reply.set_content(std::to_string(text.size()), "text/plain");
    });
    parts.http.Post("/levels/reports.php", [&parts, now](const httplib::Request& request, httplib::Response& reply) {
        if (const std::string why = parts.levels.report(request.get_param_value("bugs"), std::to_string(now()));
            !why.empty()) {
            reply.status = 400;
            reply.set_content(why, "text/plain");
            return;
        }
        reply.set_content("ok", "text/plain");
    });
    parts.http.Get(R"(/pictures/([^/]+)\.png)", [](const httplib::Request& request, httplib::Response& reply) {
        const std::string id = request.matches[1];
        if (!pictureIdAllowed(id)) {
            reply.status = 404;
            return;
        }
        reply.set_content(profilePicture(id), "image/png");
    });
}

}  // namespace standin
