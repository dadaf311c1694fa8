// The first line of a fuzzer's input as a code of the game: the line itself, or, after a leading "#", its
// unpacked text packed as the game packs it, so that mutations of the fields stay readable codes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

namespace fuzz {

struct CodeInput {
    // `pack` turns the unpacked form into a code.
    CodeInput(const uint8_t* data, size_t size, const std::function<std::string(std::string_view)>& pack);
    std::string code;
    FuzzedDataProvider choices;  // the bytes after the first line
};

}  // namespace fuzz
