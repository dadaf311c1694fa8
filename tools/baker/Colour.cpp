/*
 * Reads hex colours and blends two colours channel by channel.
 */
#include "tools/baker/Colour.h"

#include <charconv>
#include <cmath>

namespace baker {

std::optional<Colour> Colour::parse(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint8_t parts[4] = {0, 0, 0, 255};
    // Six digits fill three parts and leave alpha at 255; "#3a1a17b3" fills all four, giving 58,
    // 26, 23 and 179.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* begin = text.data() + 1 + i * 2;
        auto [end, error] = std::from_chars(begin, begin + 2, parts[i], 16);
        // from_chars stops at the first character that is no hex digit, so "3g" ends early and is
        // refused.
        if (error != std::errc() || end != begin + 2) return std::nullopt;
    }
    return Colour{parts[0], parts[1], parts[2], parts[3]};
}

Colour Colour::mix(Colour from, Colour to, double t) {
    auto lerp = [t](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(std::lround(a + (b - a) * t)); };
    return {lerp(from.r, to.r), lerp(from.g, to.g), lerp(from.b, to.b), lerp(from.a, to.a)};
}

}  // namespace baker
