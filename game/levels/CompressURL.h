// Packing of replay and position codes: a text of digits and "|" read as a base-11 number and written in
// base 62, and back. Codes hold only 0-9, A-Z and a-z, so stored lists can separate them with "|" and ",".
#pragma once

#include <string>
#include <string_view>

namespace levels {

class CompressURL {
public:
    // The digit alphabets by number; the game uses 1 (0-9 and "|") and 3 (0-9, A-Z, a-z).
    static constexpr std::string_view chars[] = {
        "0123456789",
        "0123456789|",
        "0123456789abcdefghijklmnopqrstuvwxyz/-._",
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
        "0123456789abcdefghijklmnopqrstuvwxy",
    };

    // `text` read as a number in alphabet `from`, written in alphabet `to`. Leading zeros are lost; a
    // character outside the alphabet counts as 0. Packing an empty text gives "0", unpacking one gives "".
    static std::string decode(std::string_view text, int from, int to);
    static std::string pack(std::string_view text) { return decode(text, 1, 3); }
    static std::string unpack(std::string_view code) { return decode(code, 3, 1); }

    // Whether every character belongs to alphabet `alphabet`.
    static bool fits(std::string_view text, int alphabet);
};

}  // namespace levels
