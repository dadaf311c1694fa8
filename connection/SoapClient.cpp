/*
 * Turns a method and its parameters into an HTTP POST and routes the answer back. getMethod files
 * each call under a fresh number, and answer takes it out again, then parses the reply into the
 * shared fields and signals the method's listeners. Failures go through fail to the call's own
 * handler or to errorFunction. Because `fields` and `user_info` are overwritten by later replies,
 * listeners should read them while they are being signalled.
 */
#include "connection/SoapClient.h"

#include "connection/SoapReply.h"
#include "platform/Log.h"

namespace connection {

SoapClient::SoapClient(platform::Http& http, const std::string& host, std::string methodNamespace, core::Player& player,
                       core::Ratings& ratings, RestrictionKinds kinds)
    : http_(http),
      serverURL_(host + servicePath),
      namespace_(std::move(methodNamespace)),
      player_(player),
      ratings_(ratings),
      kinds_(std::move(kinds)) {}

// Each request's callback holds a copy of this flag, so an answer arriving after destruction sees
// false and leaves the client alone.
SoapClient::~SoapClient() {
    *alive_ = false;
}

int SoapClient::getMethod(Method method, Params params, ErrorHandler onError) {
    const int id = nextId_++;
    const MethodRow& row = methodRow(method);
    platform::HttpRequest request;
    request.method = "POST";
    request.url = serverURL_;
    request.contentType = "application/soap+xml; charset=utf-8";
    // The envelope is built before the parameters are moved into the waiting call below.
    request.body = soapEnvelope(row.name, params, namespace_);
    request.timeoutSeconds = timeLimit;
    request.maxBytes = mostReplyBytes;
    Waiting& waiting = calls_[id];
    waiting.call = Call{id, method, std::move(params)};
    waiting.onError = std::move(onError);
    platform::trace("server: {} sent", row.name);
    waiting.request = http_.request(std::move(request), [this, id, alive = alive_](platform::HttpResponse response) {
        if (*alive) answer(id, std::move(response));
    });
    return id;
}

void SoapClient::answer(int id, platform::HttpResponse response) {
    auto found = calls_.find(id);
    if (found == calls_.end()) return;
    // The call is moved out and erased before any handler runs, so handlers can send new calls and
    // pending() no longer counts this one.
    Waiting waiting = std::move(found->second);
    waiting.request.release();
    calls_.erase(found);
    const char* name = methodRow(waiting.call.method).name;
    if (!response.error.empty()) {
        platform::logInfo("server: {} failed: {}", name, response.error);
        fail(waiting, std::nullopt);
        return;
    }
    const xml::Document document = xml::parse(response.body);
    // The status matters only for a body that is not XML: with 200 the text is passed on and
    // becomes "Server is down", with 502 nothing is passed and it becomes "No connection". An XML
    // body is parsed whatever the status.
    const bool success = response.status >= 200 && response.status < 300;
    if (!document.ok()) {
        platform::logInfo("server: {} answered HTTP {} with no XML", name, response.status);
        // An error page of the web server is no answer of the game server.
        fail(waiting, success ? std::optional<std::string>(response.body) : std::nullopt);
        return;
    }
    // A listener may destroy this client, so a local copy of the flag is needed to check that
    // before the catch block touches any member.
    auto alive = alive_;
    try {
        ReplyTargets targets{fields, user_info, ratings_, player_, kinds_};
        parseReply(waiting.call.method, *document.root, targets);
        if (waiting.call.method == Method::BuyItem || waiting.call.method == Method::UsePowerup)
            error_text = fields.error;
        platform::trace("server: {} answered", name);
        replied(waiting.call.method).send(waiting.call);
    } catch (const std::exception& e) {
        // Exceptions from the parser and from listeners both land here, and either counts as a
        // reply that was not taken.
        if (!*alive) return;
        platform::logInfo("server: the reply of {} was not taken: {}", name, e.what());
        fail(waiting, response.body);
    }
}

// A call's own handler replaces errorFunction entirely, so error_text and the failed signal are
// then left untouched here.
void SoapClient::fail(const Waiting& waiting, const std::optional<std::string>& reply) {
    if (waiting.onError) {
        waiting.onError(reply);
    } else {
        errorFunction(reply);
    }
}

void SoapClient::errorFunction(const std::optional<std::string>& reply) {
    if (!reply) {
        error_text = noConnection;
    } else {
        const xml::Document document = xml::parse(*reply);
        error_text = document.ok() ? faultText(*document.root) : serverDown;
    }
    // Sent last, so listeners already find the new error_text.
    failed_.send();
}

}  // namespace connection
