/*
 * Runs an HTTP server on the loopback address in a thread of its own and passes its requests to
 * the game methods, the level files and the picture maker. start builds the parts, sets up the
 * routes, binds the port and then listens; stop undoes this in reverse. Everything the handlers
 * use lives in Parts, which exists only between the two. Problems at start come back as text, and
 * an empty string means success.
 */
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
constexpr time_t keepAliveSeconds = 5;

// The HTTP library refuses URL-encoded bodies above 8 KiB, and the levels document and the reports are far
// longer: their forms are read here instead, up to the server's own limit.
using FormHandler = std::function<void(const httplib::Params&, httplib::Response&)>;

void postForm(httplib::Server& http, const std::string& path, FormHandler handler) {
    http.Post(path, [handler = std::move(handler)](const httplib::Request&, httplib::Response& reply,
                                                   const httplib::ContentReader& read) {
        std::string body;
        bool tooLong = false;
        read([&](const char* data, size_t length) {
            // Checked before the append, so the body never grows past the limit; returning false
            // ends the reading. The limit applies to the encoded form, where a character such as <
            // may take three bytes (%3C).
            tooLong = body.size() + length > mostRequestBytes;
            if (!tooLong) body.append(data, length);
            return !tooLong;
        });
        if (tooLong) {
            reply.status = 413;
            reply.set_content("the form is larger than " + std::to_string(mostRequestBytes) + " bytes", "text/plain");
            return;
        }
        httplib::Params fields;
        // This function is in the library's detail namespace, not its public interface, so check
        // it when the library is updated.
        httplib::detail::parse_query_text(body, fields);
        handler(fields, reply);
    });
}

std::string field(const httplib::Params& fields, const std::string& name) {
    const auto found = fields.find(name);
    // A missing field reads as an empty one; for a report, LevelFiles then refuses it as empty.
    return found == fields.end() ? "" : found->second;
}

int64_t systemSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// Members are built in the order declared: methods keeps a reference to store, so store must stay
// above it. methods also keeps a reference to the configuration, which is why it is given the
// server's own config_ and not a temporary.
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
    // Filled in before any part is built, so the routes can call the clock without a check. A
    // clock given in the configuration is kept.
    if (!config_.now) config_.now = systemSeconds;
}

LocalServer::~LocalServer() {
    stop();
}

std::string LocalServer::start() {
    if (running()) return "";
    std::error_code error;
    // The folder must exist first, since SQLite creates a missing database file but not a missing
    // folder.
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
    // A connection kept open would hold up a stop until it times out, so each serves one request; that
    // request may come late from a client busy with other work (a game loading its pictures).
    parts_->http.set_keep_alive_max_count(1);
    parts_->http.set_keep_alive_timeout(keepAliveSeconds);
    // A port of 0 or less lets the system choose a free one. Both ways of binding end in -1 on
    // failure, so a single test below covers them.
    port_ = config_.port > 0 ? (parts_->http.bind_to_port(loopback, config_.port) ? config_.port : -1)
                             : parts_->http.bind_to_any_port(loopback);
    if (port_ <= 0) {
        parts_.reset();
        port_ = 0;
        return "cannot listen on " + std::string(loopback) + ":" + std::to_string(config_.port);
    }
    // The address is known only after binding, as the port may have been chosen there, and it has
    // to be set before the thread starts answering requests.
    parts_->methods.setPictureBase(address() + "pictures/");
    // The wait that follows makes running() true by the time start returns. It also matters to an
    // early stop: the library's stop acts only on a server that is already running, and the join
    // would then wait for a thread nobody had ended.
    thread_ = std::thread([http = &parts_->http] { http->listen_after_bind(); });
    while (!parts_->http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    platform::logInfo("local server on {}", address());
    return "";
}

void LocalServer::stop() {
    if (!parts_) return;
    // The order matters: the handlers hold references into Parts, so listening must end and the
    // thread be joined before the parts are destroyed. A second call finds no parts and returns.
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
    // Without a started server the answer is false, and no coins are credited.
    return parts_ && parts_->methods.creditVideo(token, coins);
}

bool LocalServer::friendsJoined(const std::string& token, const std::vector<std::string>& ids) {
    return parts_ && parts_->methods.friendsJoined(token, ids);
}

void LocalServer::route() {
    // The handlers may keep this reference because they are stored in parts.http and so go away
    // together with the object it names.
    Parts& parts = *parts_;
    auto now = config_.now;
    parts.http.Post("/index.php", [&parts](const httplib::Request& request, httplib::Response& reply) {
        if (request.get_param_value("r") != "soap/wsdl") {
            reply.status = 404;
            return;
        }
        const GameMethods::Answer answer = parts.methods.answer(request.body);
        // The fault text is sent as the body in either case; the status tells whether the sender
        // (400) or the server (500) is to blame, as SOAP 1.2 over HTTP has it.
        reply.status = answer.fault ? (answer.senderFault ? 400 : 500) : 200;
        reply.set_content(answer.body, "application/soap+xml; charset=utf-8");
    });
    parts.http.Get("/time.php", [now](const httplib::Request&, httplib::Response& reply) {
        reply.set_content("time=" + std::to_string(now()), "text/plain");
    });
    parts.http.Get("/levels/levels.xml", [&parts](const httplib::Request&, httplib::Response& reply) {
        reply.set_content(parts.levels.document(), "application/xml");
    });
    postForm(parts.http, "/levels/levels.php", [&parts](const httplib::Params& fields, httplib::Response& reply) {
        const std::string text = field(fields, "levels");
        if (const std::string why = parts.levels.upload(text); !why.empty()) {
            reply.status = 400;
            reply.set_content(why, "text/plain");
            return;
        }
        // The reply to a kept upload is its size in bytes after decoding, so the sender can
        // compare it with what it sent.
        reply.set_content(std::to_string(text.size()), "text/plain");
    });
    postForm(parts.http, "/levels/reports.php", [&parts, now](const httplib::Params& fields, httplib::Response& reply) {
        if (const std::string why = parts.levels.report(field(fields, "bugs"), std::to_string(now())); !why.empty()) {
            reply.status = 400;
            reply.set_content(why, "text/plain");
            return;
        }
        reply.set_content("ok", "text/plain");
    });
    // The pattern takes a single path segment: /pictures/42.png gives the id 42, while an id
    // containing a slash does not match. pictureIdAllowed then decides before any picture is made.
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
