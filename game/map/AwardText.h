// Splits a coin award's text around the coin disc: the marker " NNN " stands where the disc goes.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace map {

// The parts before and after the disc. A text without the marker takes it in place of its first "NNN";
// one that still lacks it (no NNN, or empty before the locale files are loaded) gives way to `fallback`.
std::pair<std::string, std::string> splitAward(std::string_view text, std::string_view fallback);

}  // namespace map
