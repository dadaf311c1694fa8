// The system clipboard, for copying codes out and pasting positions in.
#pragma once

#include <functional>
#include <string>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const std::string& text) = 0;
    // In a page the text arrives with the paste event, so the answer comes by callback.
    virtual void getText(std::function<void(std::string)> done) = 0;
};

}  // namespace platform
