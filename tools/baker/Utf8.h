// UTF-8 to code points and back, for the characters a font must hold.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace baker::utf8 {

// Throws BakeError at a malformed sequence.
std::u32string decode(std::string_view text);
std::string encode(char32_t c);
// "U+00E9 "é"", for messages.
std::string describe(char32_t c);

}  // namespace baker::utf8
