// The local key-value store of options: texts under text keys, kept across runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Store {
public:
    virtual ~Store() = default;
    virtual std::optional<std::string> get(std::string_view key) const = 0;
    // Writing an unchanged value costs nothing. Writes reach the disk soon after, off the frame.
    virtual void set(std::string_view key, std::string_view value) = 0;
    virtual void remove(std::string_view key) = 0;
    // Waits until every write so far is on disk (at exit and in tests).
    virtual void flush() = 0;
};

}  // namespace platform
