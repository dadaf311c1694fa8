// Calls into the web page that hosts the game, and callbacks from it. Elsewhere nothing answers.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class PageBridge {
public:
    virtual ~PageBridge() = default;
    // Whether a page is there to call.
    virtual bool available() const = 0;
    // Calls the page's member `name` with text arguments; values cross as data, never as script.
    virtual void call(const std::string& name, const std::vector<std::string>& args) = 0;
    // The page calls back `name` with text arguments.
    virtual void on(const std::string& name, std::function<void(const std::vector<std::string>&)> handler) = 0;
    virtual void console(const std::string& line) = 0;
};

}  // namespace platform
