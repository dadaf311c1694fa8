// The game-server client: sends each request as a SOAP 1.2 POST, reads the reply with its method's parser and
// announces it, or announces the failure. One client lives for the whole run; calls may overlap freely, each
// carries its own parser and error handler, and replies may come in any order.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "connection/ReplyParsers.h"
#include "connection/ServerMethod.h"
#include "connection/SoapEnvelope.h"
#include "connection/UserRecord.h"
#include "game/core/Player.h"
#include "game/core/Ratings.h"
#include "game/core/Signal.h"
#include "platform/Http.h"

namespace connection {

// One request on its way, as its reply's listeners see it.
struct Call {
    int id = 0;
    Method method = Method::Auth;
    Params params;
};

class SoapClient {
public:
    // The three failure texts that are not a fault's own.
    static constexpr const char* noConnection = "No connection";
    static constexpr const char* serverDown = "Server is down";
    // The path of the service on the game host.
    static constexpr const char* servicePath = "index.php?r=soap/wsdl&ws=1";
    static constexpr double timeLimit = 30;
    static constexpr size_t mostReplyBytes = 4 << 20;

    // A failure handler gets the reply text when the reply could not be read, or none when the request failed.
    using ErrorHandler = std::function<void(const std::optional<std::string>& reply)>;

    // `host` is the game host's base address, ending with "/".
    SoapClient(platform::Http& http, const std::string& host, std::string methodNamespace, core::Player& player,
               core::Ratings& ratings, RestrictionKinds kinds);
    ~SoapClient();  // calls still waiting are dropped unanswered
    SoapClient(const SoapClient&) = delete;
    SoapClient& operator=(const SoapClient&) = delete;

    // Sends one request and returns the call's number. Without `onError` a failure goes to errorFunction.
    int getMethod(Method method, Params params, ErrorHandler onError = nullptr);
    // The client's own failure handler: sets the error text and announces the failure (`failed`).
    void errorFunction(const std::optional<std::string>& reply);

    // The reply of a method was read; its listeners run inside the reading.
    core::Signal<const Call&>& replied(Method method) { return replied_[static_cast<int>(method)]; }
    // A call without its own failure handler failed.
    core::Signal<>& failed() { return failed_; }
    // Calls waiting for their reply.
    int pending() const { return static_cast<int>(calls_.size()); }

    std::string error_text;
    ReplyFields fields;
    UserRecord user_info;

private:
    struct Waiting {
        Call call;
        ErrorHandler onError;
        platform::Handle request;
    };
    void answer(int id, platform::HttpResponse response);
    void fail(const Waiting& waiting, const std::optional<std::string>& reply);

    platform::Http& http_;
    std::string serverURL_, namespace_;
    core::Player& player_;
    core::Ratings& ratings_;
    RestrictionKinds kinds_;
    int nextId_ = 1;
    std::map<int, Waiting> calls_;
    std::array<core::Signal<const Call&>, methodCount> replied_;
    core::Signal<> failed_;
    platform::Alive alive_ = platform::makeAlive();
};

}  // namespace connection
