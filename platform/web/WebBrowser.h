// Opening an address from a page: a new browser window, for web addresses only.
#pragma once

#include "platform/Browser.h"
#include "platform/Http.h"
#include "platform/web/WebCalls.h"

namespace platform {

class WebBrowser : public Browser {
public:
    bool open(const std::string& url) override { return isWebAddress(url) && web_open(url.c_str()) != 0; }
};

}  // namespace platform
