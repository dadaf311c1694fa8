/*
 * Answers the game's HTTP requests either by passing them to a real server on loopback or by
 * making up a failure. The weather decides which, and a seeded generator picks the moments and the
 * kinds of failure, so the same seed and requests draw the same ones. The forwarding blocks until
 * the reply, an error or a timeout comes.
 */
#include "FlakyServer.h"

#include <httplib.h>

namespace robust {

namespace {

constexpr double flakyShare = 0.3;
constexpr const char* loopback = "http://127.0.0.1:";

}  // namespace

platform::HttpResponse sendOnLoopback(const platform::HttpRequest& request) {
    if (!request.url.starts_with(loopback)) return {0, "", "no route to the host (the monkey stays on loopback)"};
    const std::string rest = request.url.substr(std::string(loopback).size());
    const size_t slash = rest.find('/');
    const int port = std::stoi(rest.substr(0, slash));
    const std::string path = slash == std::string::npos ? "/" : rest.substr(slash);
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(static_cast<time_t>(request.timeoutSeconds));
    client.set_read_timeout(static_cast<time_t>(request.timeoutSeconds));
    httplib::Headers headers;
    for (const auto& [name, value] : request.headers) headers.emplace(name, value);
    const httplib::Result reply = request.method == "POST"
                                      ? client.Post(path, headers, request.body, request.contentType)
                                      : client.Get(path, headers);
    if (!reply) return {0, "", "connection failed: " + httplib::to_string(reply.error())};
    if (reply->body.size() > request.maxBytes) return {reply->status, "", "the reply is too long"};
    return {reply->status, reply->body, ""};
}

platform::HttpResponse FlakyServer::answer(const platform::HttpRequest& request) {
    // Only Flaky draws a number here; Calm and Down are settled before the draw.
    const bool fails = weather == Weather::Down ||
                       (weather == Weather::Flaky && std::uniform_real_distribution<>(0, 1)(random_) < flakyShare);
    if (fails) {
        ++failed;
        return failure(request);
    }
    ++passed;
    return sendOnLoopback(request);
}

platform::HttpResponse FlakyServer::failure(const platform::HttpRequest& request) {
    switch (std::uniform_int_distribution<>(0, 4)(random_)) {
        case 0: return {0, "", "could not connect to the server"};
        case 1: return {500, "<html><body>Internal Server Error</body></html>", ""};
        case 2: return {502, "", ""};
        case 3: {
            // The server handles this request in full, so its state may change although the game
            // gets half the answer, under the real status.
            platform::HttpResponse real = sendOnLoopback(request);
            real.body.resize(real.body.size() / 2);  // the connection dropped halfway through the reply
            return real;
        }
        default: return {200, "", ""};
    }
}

}  // namespace robust
