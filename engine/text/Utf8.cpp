/*
 * Converts text between UTF-8 bytes and code points, and tells which code points belong to scripts
 * that break lines between characters. Neither direction fails: what cannot be decoded or encoded
 * becomes U+FFFD and the loop goes on behind it. The functions share no state but that constant.
 */
#include "engine/text/Utf8.h"

namespace engine::text {

namespace {
constexpr char32_t replacement = 0xFFFD;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the number of bytes that follow, -1 for a byte that
        // cannot start a character: 0xE3 >> 4 is 14, so two follow.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0) {
            out += replacement;
            ++i;
            continue;
        }
        // Keeps the lead byte's own value bits. In E3 81 82 the mask is 0x3F >> 2 = 0x0F, which
        // leaves 3; the two rounds below make it 0xC1, then 0x3042.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        size_t j = 1;
        for (; j <= size_t(extra); ++j) {
            if (i + j >= text.size() || (static_cast<unsigned char>(text[i + j]) >> 6) != 2) break;
            c = c << 6 | (static_cast<unsigned char>(text[i + j]) & 0x3F);
        }
        if (j <= size_t(extra)) {  // cut short: the bytes read so far are one broken character
            out += replacement;
            // Steps over the bytes that matched and no further, so the byte that broke the
            // sequence is read again as a possible start.
            i += j;
            continue;
        }
        // Overlong forms, surrogates and values beyond Unicode are broken too.
        static constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
        bool bad = c < least[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF;
        out += bad ? replacement : c;
        i += size_t(extra) + 1;
    }
    return out;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = replacement;
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | c >> 6);
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | c >> 12);
            out += char(0x80 | (c >> 6 & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | c >> 18);
            out += char(0x80 | (c >> 12 & 0x3F));
            out += char(0x80 | (c >> 6 & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool breaksAnywhere(char32_t c) {
    struct Range {
        char32_t first, last;
    };
    // Kana, kanji, their punctuation and full-width forms.
    static constexpr Range ranges[] = {{0x2E80, 0x2FDF}, {0x3000, 0x30FF}, {0x3100, 0x31FF}, {0x3400, 0x4DBF},
                                       {0x4E00, 0x9FFF}, {0xF900, 0xFAFF}, {0xFF00, 0xFFEF}, {0x20000, 0x2FFFF}};
    for (auto& r : ranges)
        if (c >= r.first && c <= r.last) return true;
    return false;
}

}  // namespace engine::text
