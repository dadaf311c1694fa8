/*
 * Cuts an award's text in two at the place of the coin disc, so that each part can be laid out on
 * its own side.
 */
#include "game/map/AwardText.h"

namespace map {

namespace {
constexpr std::string_view marker = " NNN ", placeholder = "NNN";

std::string marked(std::string_view text) {
    std::string out(text);
    if (out.find(marker) != std::string::npos) return out;
    if (const size_t at = out.find(placeholder); at != std::string::npos) out.replace(at, placeholder.size(), marker);
    return out;
}
}  // namespace

std::pair<std::string, std::string> splitAward(std::string_view text, std::string_view fallback) {
    std::string full = marked(text);
    if (full.find(marker) == std::string::npos) full = marked(fallback);
    const size_t first = full.find(marker);
    if (first == std::string::npos) return {full, ""};
    const size_t from = first + marker.size();
    const size_t next = full.find(marker, from);
    // A second marker ends the second part: "A NNN B NNN C" gives "A" and "B", and C is dropped.
    return {full.substr(0, first), full.substr(from, next == std::string::npos ? std::string::npos : next - from)};
}

}  // namespace map
