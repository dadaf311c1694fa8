// Opening a web address in the user's browser, without a shell.
#pragma once

#include <string>

namespace platform {

class Browser {
public:
    virtual ~Browser() = default;
    // Only http:// and https:// addresses are opened; anything else (and an empty address) returns false.
    virtual bool open(const std::string& url) = 0;
};

}  // namespace platform
