// A fuzzer's input cut in two at its first NUL byte: a file to read, and what to do with it.
#pragma once

#include <cstdint>
#include <string_view>

namespace fuzz {

struct SplitInput {
    SplitInput(const uint8_t* data, size_t size) {
        const std::string_view all(reinterpret_cast<const char*>(data), size);
        const size_t cut = all.find('\0');
        file = all.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : all.substr(cut + 1);
    }
    std::string_view file, rest;
};

}  // namespace fuzz
