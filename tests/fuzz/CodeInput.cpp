/*
 * Cuts the input at its first line break: the text before it becomes the code, the bytes after it
 * the choices.
 */
#include "CodeInput.h"

#include <algorithm>

namespace fuzz {

namespace {

size_t lineEnd(const uint8_t* data, size_t size) {
    return static_cast<size_t>(std::find(data, data + size, '\n') - data);
}

// Without a line break the cap matters: for "ab" it gives 2, not 3, and no choices are left.
size_t restOf(const uint8_t* data, size_t size) {
    return std::min(lineEnd(data, size) + 1, size);
}

}  // namespace

CodeInput::CodeInput(const uint8_t* data, size_t size, const std::function<std::string(std::string_view)>& pack)
    : choices(data + restOf(data, size), size - restOf(data, size)) {
    const std::string_view line(reinterpret_cast<const char*>(data), lineEnd(data, size));
    code = line.starts_with('#') ? pack(line.substr(1)) : std::string(line);
}

}  // namespace fuzz
