// HTTP in a page: the browser's fetch, with the request's time limit and reply bound.
#pragma once

#include "platform/CallQueue.h"
#include "platform/Http.h"

namespace platform {

class WebHttp : public Http {
public:
    explicit WebHttp(CallQueue& answers) : answers_(answers) {}
    // Web addresses and addresses relative to the page are fetched; any other is refused with an error.
    Handle request(HttpRequest request, std::function<void(HttpResponse)> done) override;

private:
    CallQueue& answers_;
};

// Whether the page may fetch an address: http:// or https://, or one without a scheme (relative to the page).
bool isFetchableAddress(std::string_view url);

}  // namespace platform
