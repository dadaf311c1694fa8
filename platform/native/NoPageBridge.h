// The page bridge outside a web page: there is no page, so calls go nowhere and nothing calls back.
#pragma once

#include "platform/Log.h"
#include "platform/PageBridge.h"

namespace platform {

class NoPageBridge : public PageBridge {
public:
    bool available() const override { return false; }
    void call(const std::string&, const std::vector<std::string>&) override {}
    void on(const std::string&, std::function<void(const std::vector<std::string>&)>) override {}
    void console(const std::string& line) override { logInfo("{}", line); }
};

}  // namespace platform
