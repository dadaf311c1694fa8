// HTTP and HTTPS requests with a time limit and a bounded reply; answers come by callback on a later frame.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Handle.h"

namespace platform {

struct HttpRequest {
    std::string method = "GET";
    std::string url;  // http:// or https:// only
    std::string body;
    std::string contentType;  // e.g. "application/x-www-form-urlencoded"
    std::vector<std::pair<std::string, std::string>> headers;
    double timeoutSeconds = 10;
    size_t maxBytes = 8 << 20;  // a longer reply fails
};

struct HttpResponse {
    int status = 0;  // 0 when no reply came
    std::string body;
    std::string error;  // why the request failed; empty when a reply came, whatever its status
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

class Http {
public:
    virtual ~Http() = default;
    // Dropping the handle cancels the request; its callback then never runs.
    virtual Handle request(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
};

// Percent-encoding of one form or query value.
std::string urlEncode(std::string_view text);
// A POST of a form with the one field `name` = `value`.
HttpRequest formPost(std::string url, std::string_view name, std::string_view value, double timeoutSeconds);
// Whether `url` starts with http:// or https:// and has a host.
bool isWebAddress(std::string_view url);

}  // namespace platform
