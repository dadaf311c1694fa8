// Decoding UTF-8 into code points; a broken sequence reads as U+FFFD and decoding goes on.
#pragma once

#include <string>
#include <string_view>

namespace engine::text {

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
// Scripts written without blanks, where a line may break between any two characters (kana, kanji).
bool breaksAnywhere(char32_t c);

}  // namespace engine::text
