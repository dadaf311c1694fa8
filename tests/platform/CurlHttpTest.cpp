/*
 * Runs the curl client against a real HTTP server that lives in the same process, on a thread of
 * its own and reachable over loopback only. Most tests send a request through fetch, which polls
 * until the answer comes, since answers are delivered by poll and not by request. The last two
 * tests work with handles directly, to cancel answers and to let one answer interfere with
 * another.
 */
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "LogCapture.h"
#include "platform/native/CurlHttp.h"

using namespace std::chrono_literals;
using platform::HttpRequest;
using platform::HttpResponse;

namespace {

// A small server on loopback with the replies the tests need.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.Get("/hello", [](auto&, auto& reply) { reply.set_content("hello there", "text/plain"); });
        server_.Post("/echo", [](const httplib::Request& request, httplib::Response& reply) {
            reply.set_content(request.get_header_value("Content-Type") + "|" + request.body, "text/plain");
        });
        server_.Get("/empty", [](auto&, auto& reply) { reply.status = 204; });
        server_.Get("/broken", [](auto&, auto& reply) { reply.status = 503; });
        // Takes up to 300 times 10 ms, so three seconds, but looks at stopping_ at each step so
        // that the end of a test need not wait for it.
        server_.Get("/slow", [this](auto&, auto& reply) {
            for (int i = 0; i < 300 && !stopping_; ++i) std::this_thread::sleep_for(10ms);
            reply.set_content("late", "text/plain");
        });
        server_.Get("/big", [](auto&, auto& reply) { reply.set_content(std::string(5000, 'b'), "text/plain"); });
        server_.Get("/streamed", [](auto&, httplib::Response& reply) {
            // Sends five parts of 1000 bytes, as many as /big, but in chunks, so the client is not
            // told the length beforehand.
            reply.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                std::string part(1000, 's');
                for (int i = 0; i < 5; ++i) sink.write(part.data(), part.size());
                sink.done();
                return true;
            });
        });
        server_.Get("/to-file", [](auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
        server_.Get("/to-hello", [](auto&, auto& reply) { reply.set_redirect("/hello"); });
        // The system picks a free port, so test runs side by side do not clash. Binding comes
        // before the thread, so port_ is set before url can be asked for.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~LoopbackServer() {
        // The flag goes first, to release a /slow reply still in its loop; the thread must be
        // joined before it and the server are destroyed.
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    std::atomic<bool> stopping_ = false;
    int port_ = 0;
    std::thread thread_;
};

class CurlHttpTest : public testing::Test {
protected:
    // Polls as the frame loop would until the answer comes, and checks that it never came inside the call.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        // The handle has to live until the loop is done, because dropping it cancels the answer.
        auto handle = http.request(std::move(request), [&](HttpResponse response) { answer = std::move(response); });
        EXPECT_FALSE(answer.has_value()) << "answered inside the call";
        // The limit of five seconds turns a lost answer into a failed test instead of an endless
        // wait.
        for (auto start = std::chrono::steady_clock::now(); !answer && std::chrono::steady_clock::now() - start < 5s;) {
            http.poll();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(answer.has_value()) << "no answer within 5 s";
        return answer.value_or(HttpResponse{});
    }
    HttpRequest get(const std::string& path) { return HttpRequest{.url = server.url(path)}; }

    // Declared before the client, so the client is destroyed while the server still runs.
    LoopbackServer server;
    platform::CurlHttp http;
    LogCapture log;
};

}  // namespace

TEST_F(CurlHttpTest, GetsAndPostsTextAndFollowsRedirectsWithinHttp) {
    auto hello = fetch(get("/hello"));
    EXPECT_TRUE(hello.ok());
    EXPECT_EQ(hello.status, 200);
    EXPECT_EQ(hello.body, "hello there");

    // The space becomes %20 and the ampersand %26; left as it is, the ampersand would start a new
    // form field.
    auto post = fetch(platform::formPost(server.url("/echo"), "name", "a b&c", 10));
    EXPECT_EQ(post.body, "application/x-www-form-urlencoded|name=a%20b%26c");

    EXPECT_EQ(fetch(get("/to-hello")).body, "hello there");
}

TEST_F(CurlHttpTest, AStatusWithoutABodyIsAReplyNotAnError) {
    for (auto [path, status] : {std::pair{"/empty", 204}, {"/broken", 503}}) {
        auto reply = fetch(get(path));
        EXPECT_EQ(reply.status, status) << path;
        EXPECT_EQ(reply.error, "") << path;
        EXPECT_EQ(reply.body, "") << path;
        // An empty error only says that a reply came: 204 is also ok, 503 is not.
        EXPECT_EQ(reply.ok(), status < 300) << path;
    }
}

TEST_F(CurlHttpTest, ASlowServerRunsIntoTheTimeLimit) {
    auto request = get("/slow");
    // Far below the three seconds of /slow, so an end within two seconds must come from this
    // limit.
    request.timeoutSeconds = 0.3;
    auto start = std::chrono::steady_clock::now();
    auto reply = fetch(request);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    // Status 0 means that no reply was received.
    EXPECT_EQ(reply.status, 0);
    EXPECT_NE(reply.error, "");
    EXPECT_FALSE(reply.ok());
}

TEST_F(CurlHttpTest, RepliesLongerThanTheBoundFailWithOrWithoutAKnownLength) {
    for (auto path : {"/big", "/streamed"}) {
        auto request = get(path);
        // 4096 is less than the 5000 bytes sent, and the part already received is not handed over.
        // A bound of exactly 5000 lets the reply through.
        request.maxBytes = 4096;
        auto reply = fetch(request);
        EXPECT_EQ(reply.error, "the reply is longer than 4096 bytes") << path;
        EXPECT_EQ(reply.body, "") << path;
        request.maxBytes = 5000;
        EXPECT_EQ(fetch(request).body.size(), 5000u) << path;
    }
}

TEST_F(CurlHttpTest, RefusesOtherSchemesMethodsAndHeaderInjectionOnTheNextPoll) {
    // The header with a line break would otherwise go out as two headers. The last entry starts as
    // plain HTTP and is refused only when the server redirects it to a file.
    std::vector<HttpRequest> refused = {
        {.url = "file:///etc/passwd"},
        {.url = "ftp://127.0.0.1/"},
        {.url = "http://"},
        {.method = "DELETE", .url = server.url("/hello")},
        {.url = server.url("/hello"), .headers = {{"X-Name", "a\r\nCookie: stolen"}}},
        {.url = server.url("/to-file")},
    };
    for (auto& request : refused) {
        auto reply = fetch(request);
        EXPECT_NE(reply.error, "") << request.url;
        EXPECT_EQ(reply.body, "") << request.url;
    }
}

TEST_F(CurlHttpTest, DroppingTheHandleCancelsTheAnswer) {
    bool answered = false;
    auto handle = http.request(get("/hello"), [&](HttpResponse) { answered = true; });
    // This request fails without reaching a server, but its error is also delivered by a later
    // poll, so it can be cancelled in the same way.
    auto refused = http.request({.url = "gopher://x/"}, [&](HttpResponse) { answered = true; });
    handle.reset();
    refused.reset();
    // About 200 ms of polling give a wrongly kept answer time to arrive.
    for (int i = 0; i < 200; ++i) {
        http.poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(answered);
    EXPECT_FALSE(http.busy());
}

TEST_F(CurlHttpTest, AnAnswerMayCancelAnotherAndAThrowingAnswerEndsOnlyItself) {
    platform::Handle second;
    int answers = 0;
    auto first = http.request(get("/hello"), [&](HttpResponse) {
        ++answers;
        // Cancels the slow request from inside an answer, while poll is at work.
        second.reset();
        throw std::runtime_error("handler fault");
    });
    // Adds 100 so that an answer which should have been cancelled stands out in the sum.
    second = http.request(get("/slow"), [&](HttpResponse) { answers += 100; });
    auto third = http.request(get("/empty"), [&](HttpResponse) { ++answers; });
    // Ends as soon as nothing is under way; the count of 2000 only guards against waiting for
    // ever.
    for (int i = 0; i < 2000 && http.busy(); ++i) {
        http.poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(log.has("handler fault"));
    EXPECT_EQ(answers, 2);  // the first and the third
}
