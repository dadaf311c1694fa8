/*
 * Encodes text for forms and queries, and checks the outer shape of a web address without
 * resolving or fully parsing it.
 */
#include <algorithm>
#include <cctype>

#include "platform/Http.h"

namespace platform {

std::string urlEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // Unsigned, because isalnum is undefined for negative values and the hex index must stay
    // within 0 to 15. A space becomes %20.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool isWebAddress(std::string_view url) {
    // Blanks and control characters have no place in an address that we hand on to curl or the browser.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; })) return false;
    auto startsWith = [&](std::string_view scheme) {
        return url.size() >= scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(),
                          [](char lower, char c) { return std::tolower(static_cast<unsigned char>(c)) == lower; });
    };
    std::string_view rest;
    if (startsWith("https://")) {
        rest = url.substr(8);
    } else if (startsWith("http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    auto host = rest.substr(0, rest.find_first_of("/?#"));
    // Without an '@', find gives npos, and adding 1 wraps to 0, which keeps the whole text.
    host = host.substr(host.find('@') + 1);  // past any user name
    return !host.empty() && host.front() != ':';
}

}  // namespace platform
