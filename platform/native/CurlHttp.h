// HTTP and HTTPS through libcurl's multi interface: transfers move on when the loop polls, never blocking a frame.
#pragma once

#include <memory>

#include "platform/Http.h"

namespace platform {

class CurlHttp : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;  // drops every pending request unanswered

    // Certificates are verified and redirects may lead only to http or https. A request that cannot be sent (another
    // scheme, another method than GET and POST, a line break in a header) is answered with an error on the next poll.
    Handle request(HttpRequest request, std::function<void(HttpResponse)> done) override;
    // Moves every transfer on without waiting and answers those that have ended.
    void poll();
    // Whether any request waits for its answer.
    bool busy() const;

private:
    struct Core;
    std::shared_ptr<Core> core_;
};

}  // namespace platform
