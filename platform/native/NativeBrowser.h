// Opens web addresses with the desktop's opener program, started directly (never through a shell).
#pragma once

#include <string>

#include "platform/Browser.h"

namespace platform {

class NativeBrowser : public Browser {
public:
    // `opener` is looked up on PATH; it gets the address as its one argument.
    explicit NativeBrowser(std::string opener = "xdg-open");
    bool open(const std::string& url) override;

private:
    std::string opener_;
};

}  // namespace platform
