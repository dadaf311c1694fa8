/*
 * Converts between UTF-8 bytes and code points by shifting six bits per continuation byte, decode
 * throwing where encode trusts its argument to be a code point.
 */
#include "tools/baker/Utf8.h"

#include <fmt/format.h>

#include "tools/baker/BakeError.h"

namespace baker::utf8 {

std::u32string decode(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow: 0xC3 gives 1, 0xE2 gives 2, and a stray
        // continuation byte such as 0xA9 gives -1.
        int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
        if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= text.size())) {
            throw BakeError(fmt::format("malformed UTF-8 at byte {}", i));
        }
        // The mask drops the length bits. For C3 A9, 0xC3 & 0x1F is 3, then 3 << 6 | 0x29 is 0xE9.
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            // Reports the lead byte's offset, not that of the bad byte.
            if ((next & 0xC0) != 0x80) throw BakeError(fmt::format("malformed UTF-8 at byte {}", i));
            c = (c << 6) | (next & 0x3F);
        }
        out += c;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string describe(char32_t c) {
    // Control characters are shown as "?" so that they cannot break up the message line.
    return fmt::format("U+{:04X} \"{}\"", static_cast<unsigned>(c), c < 0x20 ? std::string("?") : encode(c));
}

}  // namespace baker::utf8
