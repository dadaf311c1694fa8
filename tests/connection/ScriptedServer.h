// A game server for a test that answers each request as the test says: any status, any body, late or at once.
// It runs on loopback, so the client's real transport carries every request.
#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "standin/SoapMessage.h"

namespace harness {

struct ScriptedReply {
    int status = 200;
    std::string body;
    int delayMillis = 0;
};

class ScriptedServer {
public:
    using Script = std::function<ScriptedReply(const standin::SoapRequest& request)>;

    explicit ScriptedServer(Script script) : script_(std::move(script)) {
        server_.new_task_queue = [] { return new httplib::ThreadPool(8); };
        server_.set_keep_alive_timeout(1);
        server_.Post("/index.php", [this](const httplib::Request& request, httplib::Response& response) {
            const auto soap = standin::readSoapRequest(request.body);
            ScriptedReply reply;
            {
                std::lock_guard lock(mutex_);
                requests_.push_back(soap ? *soap : standin::SoapRequest{});
                reply = script_(requests_.back());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMillis));
            response.status = reply.status;
            response.set_content(reply.body, "application/soap+xml");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ScriptedServer() {
        server_.stop();
        thread_.join();
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    std::vector<standin::SoapRequest> requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    // The first request of a method, or an empty one. Calls made together reach the server in any order, so a
    // test that sends them so looks each up by its method, not by its place.
    standin::SoapRequest first(const std::string& method) {
        std::lock_guard lock(mutex_);
        for (const auto& request : requests_)
            if (request.method == method) return request;
        return {};
    }

private:
    Script script_;
    httplib::Server server_;
    std::mutex mutex_;
    std::vector<standin::SoapRequest> requests_;
    int port_ = 0;
    std::thread thread_;
};

// Replies written as a server of another make might: its own prefixes, wrappers and blanks.
inline std::string envelope(const std::string& inside) {
    return "<?xml version=\"1.0\"?>\n<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\" "
           "xmlns:g=\"urn:other\">\n  <SOAP-ENV:Body>\n    <g:reply>\n" +
           inside + "\n    </g:reply>\n  </SOAP-ENV:Body>\n</SOAP-ENV:Envelope>";
}

inline std::string authReply(const std::string& token, const std::string& status = "0", const std::string& id = "7",
                             const std::string& fbId = "") {
    return envelope("<g:auth><token>" + token + "</token><fb_id>" + fbId + "</fb_id><id>" + id + "</id><fb_status>" +
                    status + "</fb_status></g:auth>");
}

}  // namespace harness
