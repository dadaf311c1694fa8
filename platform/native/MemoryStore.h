// An options store that lives only as long as the program: for tests and runs without a data folder.
#pragma once

#include <map>
#include <string>

#include "platform/Store.h"

namespace platform {

class MemoryStore : public Store {
public:
    std::optional<std::string> get(std::string_view key) const override {
        auto it = values_.find(key);
        return it == values_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void set(std::string_view key, std::string_view value) override {
        values_.insert_or_assign(std::string(key), std::string(value));
    }
    void remove(std::string_view key) override {
        if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    }
    void flush() override {}

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
