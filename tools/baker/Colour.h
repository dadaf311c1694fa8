// An sRGB colour with alpha, as the recipes write it ("#3a1a17", "#3a1a17b3").
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace baker {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    static std::optional<Colour> parse(std::string_view text);
    // The colour a fraction `t` (0 to 1) of the way from `from` to `to`.
    static Colour mix(Colour from, Colour to, double t);
};

}  // namespace baker
