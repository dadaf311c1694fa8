// A stable 64-bit digest of bytes (FNV-1a), written as 16 hex digits: the name of a cached render.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace baker {

class Hash {
public:
    Hash& add(std::string_view bytes);
    Hash& add(double number);
    std::string hex() const;

private:
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

}  // namespace baker
