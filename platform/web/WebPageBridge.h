// The bridge to the page that hosts the game. Calls go to the members of the object that the host page may put
// at window.tobrelloHost (with none, they go nowhere), analytics to the page's _gaq queue; the page calls back
// through window.tobrello.callback(name, ...texts). Every value crosses as a text, never as script.
#pragma once

#include <map>

#include "platform/PageBridge.h"

namespace platform {

class WebPageBridge : public PageBridge {
public:
    WebPageBridge();
    ~WebPageBridge() override;
    bool available() const override { return true; }
    void call(const std::string& name, const std::vector<std::string>& args) override;
    void on(const std::string& name, std::function<void(const std::vector<std::string>&)> handler) override;
    void console(const std::string& line) override;

    // A callback of the page; a name that nobody listens to is ignored.
    void callback(const std::string& name, const std::vector<std::string>& args);

private:
    std::map<std::string, std::function<void(const std::vector<std::string>&)>> handlers_;
};

}  // namespace platform
