/*
 * Carries HTTP requests over one curl multi handle. request checks the request, sets up a Transfer
 * and stores it in Core's map; poll lets curl work, then takes ended transfers out of the map and
 * calls their handlers. Refused requests wait in a queue of their own, so their handlers also run
 * from poll and not inside request. Core has no lock, so requesting, polling and cancelling belong
 * on one thread. A returned Handle refers to Core weakly and does nothing once Core is gone.
 */
#include "platform/native/CurlHttp.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include <curl/curl.h>

#include "platform/CallQueue.h"
#include "platform/Log.h"

namespace platform {
namespace {

// One request under way. curl keeps pointers to this object and its error buffer, so it must stay
// at one address while the transfer runs; the map therefore holds it by unique_ptr.
struct Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    size_t maxBytes = 0;
    bool tooLong = false;
    char error[CURL_ERROR_SIZE] = {};
    std::function<void(HttpResponse)> done;

    ~Transfer() {
        // The easy handle goes first because it still refers to the header list. Both calls accept
        // null, as for a request refused before it was set up.
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    static size_t receive(char* data, size_t size, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        size_t bytes = size * count;
        // Checked before appending, so body never grows past maxBytes. With a limit of 10 and 8
        // bytes held, 2 more fit, while 3 more set tooLong and end the transfer.
        if (transfer.body.size() + bytes > transfer.maxBytes) {
            transfer.tooLong = true;
            return 0;  // makes curl end the transfer with a write error
        }
        transfer.body.append(data, bytes);
        return bytes;
    }

    // Any reply the server completes is a success here, a 404 included: it has a status and no
    // error. A failed transfer gives only an error. Call it once, as the body is moved out.
    HttpResponse answer(CURLcode code) {
        HttpResponse response;
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
            response.body = std::move(body);
        } else if (tooLong || code == CURLE_FILESIZE_EXCEEDED) {
            response.error = fmt::format("the reply is longer than {} bytes", maxBytes);
        } else {
            // The buffer holds curl's detailed message when it wrote one; otherwise the general
            // text for the code is used.
            response.error = error[0] ? error : curl_easy_strerror(code);
        }
        return response;
    }
};

bool hasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Why the request cannot be sent, or empty when it can.
std::string refusal(const HttpRequest& request) {
    if (!isWebAddress(request.url)) return "not an http or https address: " + request.url;
    // Compared exactly, so "get" in small letters is refused.
    if (request.method != "GET" && request.method != "POST") return "unsupported method " + request.method;
    // A line break would end the header early and turn the rest into another one, and a colon in
    // the name would move the border between name and value.
    bool badHeader = hasLineBreak(request.contentType) ||
                     std::any_of(request.headers.begin(), request.headers.end(), [](auto& header) {
                         return hasLineBreak(header.first) || hasLineBreak(header.second) ||
                                header.first.find(':') != std::string::npos;
                     });
    return badHeader ? "a request header holds a line break or a colon in its name" : "";
}

}  // namespace

struct CurlHttp::Core {
    CURLM* multi = curl_multi_init();
    uint64_t nextId = 1;
    // Owns the running transfers. Ids are counted up and not reused, so a late cancel or an ended
    // entry cannot hit a newer transfer.
    std::map<uint64_t, std::unique_ptr<Transfer>> transfers;
    CallQueue refused;

    ~Core() {
        // curl wants easy handles taken out of the multi handle before they are cleaned up, and
        // the multi handle cleaned up last. The handlers are not called.
        for (auto& [id, transfer] : transfers) curl_multi_remove_handle(multi, transfer->easy);
        transfers.clear();
        curl_multi_cleanup(multi);
    }

    void cancel(uint64_t id) {
        auto it = transfers.find(id);
        // Normal for a handle that outlives its transfer. It also covers a handler cancelling its
        // own request, since poll takes the transfer out of the map first.
        if (it == transfers.end()) return;
        curl_multi_remove_handle(multi, it->second->easy);
        transfers.erase(it);
    }

    // Sets up the easy handle and adds it to the multi handle. Returns an empty string on success,
    // otherwise curl's reason; the network work itself waits for poll.
    std::string start(Transfer& transfer, HttpRequest& request) {
        auto* easy = transfer.easy;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
        // Keeps curl from using signals for timeouts, which does not go together with other
        // threads in the process.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Limits the whole transfer, not just the connecting: 2.5 seconds become 2500.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Tobrello");
        // Lets curl stop early when the server announces a longer reply; receive catches those
        // that announce no length.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        if (request.method == "POST") {
            // The size must be set before the body, because curl copies the body in the next call.
            // Without it the copy would end at the first zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        if (!request.contentType.empty()) request.headers.emplace_back("Content-Type", request.contentType);
        for (auto& [name, value] : request.headers) {
            // curl copies each line, so the temporary string may go. The list itself is not copied
            // and stays with the transfer until it ends.
            transfer.headers = curl_slist_append(transfer.headers, (name + ": " + value).c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
        auto added = curl_multi_add_handle(multi, easy);
        return added == CURLM_OK ? "" : curl_multi_strerror(added);
    }

    void poll() {
        // Refusals come first, so one caused by an HTTP handler further down waits for the next
        // poll.
        refused.run();
        int running = 0;
        curl_multi_perform(multi, &running);
        // Ended transfers are noted by id before any handler runs: handlers may start or cancel
        // requests, which changes the multi handle and the map, and a message is not valid after
        // its handle is removed.
        std::vector<std::pair<uint64_t, CURLcode>> ended;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            ended.emplace_back(transfer->id, message->data.result);
        }
        for (auto [id, code] : ended) {
            auto it = transfers.find(id);
            if (it == transfers.end()) continue;  // cancelled by an earlier answer
            // Ownership moves to this local, so the handler and its transfer survive until the
            // call is over, whatever the handler does to the map.
            auto transfer = std::move(it->second);
            transfers.erase(it);
            curl_multi_remove_handle(multi, transfer->easy);
            auto response = transfer->answer(code);
            guarded("HTTP answer", [&] { transfer->done(std::move(response)); });
        }
    }
};

CurlHttp::CurlHttp() {
    static std::once_flag once;
    // curl's global setup must come before its other calls and is done once per process, however
    // many CurlHttp objects there are.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    core_ = std::make_shared<Core>();
}

CurlHttp::~CurlHttp() = default;

Handle CurlHttp::request(HttpRequest request, std::function<void(HttpResponse)> done) {
    auto why = refusal(request);
    auto transfer = std::make_unique<Transfer>();
    if (why.empty()) {
        transfer->easy = curl_easy_init();
        transfer->id = core_->nextId++;
        transfer->maxBytes = request.maxBytes;
        why = transfer->easy ? core_->start(*transfer, request) : "curl cannot start a transfer";
    }
    if (!why.empty()) {
        logWarning("HTTP request refused: {}", why);
        // The unused transfer is cleaned up on return. The handler gets the reason on the next
        // poll, and the returned handle belongs to that queued call.
        return core_->refused.post([done = std::move(done), why] { done(HttpResponse{.error = why}); });
    }
    // Answers come only from the transfer loop, after this call: the handler can join its transfer now.
    transfer->done = std::move(done);
    // Read before the move, as the transfer pointer is empty afterwards.
    auto id = transfer->id;
    core_->transfers.emplace(id, std::move(transfer));
    return Handle([weak = std::weak_ptr<Core>(core_), id] {
        if (auto core = weak.lock()) core->cancel(id);
    });
}

void CurlHttp::poll() {
    auto core = core_;  // an answer may destroy this object
    core->poll();
}

bool CurlHttp::busy() const {
    // Refused requests count too, so a loop that polls while busy also delivers their errors.
    return !core_->transfers.empty() || !core_->refused.empty();
}

}  // namespace platform
