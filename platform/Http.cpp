/*
 * Builds a form POST from one name and value. Only the value is percent-encoded; the name goes
 * into the body as given.
 */
#include "platform/Http.h"

namespace platform {

HttpRequest formPost(std::string url, std::string_view name, std::string_view value, double timeoutSeconds) {
    HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.contentType = "application/x-www-form-urlencoded";
    request.body = std::string(name) + "=" + urlEncode(value);
    request.timeoutSeconds = timeoutSeconds;
    return request;
}

}  // namespace platform
