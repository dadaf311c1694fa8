// The options store of a page: the browser's local storage under one prefix. Where the browser refuses local
// storage (private modes, blocked site data) the values live in memory, so play goes on for this visit.
#pragma once

#include <string>

#include "platform/Store.h"

namespace platform {

class WebStore : public Store {
public:
    explicit WebStore(std::string prefix) : prefix_(std::move(prefix)) {}
    std::optional<std::string> get(std::string_view key) const override;
    void set(std::string_view key, std::string_view value) override;
    void remove(std::string_view key) override;
    void flush() override {}  // local storage writes at once

private:
    void refused();

    std::string prefix_;
    bool warned_ = false;
};

}  // namespace platform
