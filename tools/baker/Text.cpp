/*
 * Cuts and parses strings without throwing on bad input; split returns copies, while trim returns
 * a view into its argument, which must outlive it.
 */
#include "tools/baker/Text.h"

#include <charconv>

namespace baker::text {

std::vector<std::string> split(std::string_view line, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        auto at = line.find(separator, start);
        // "a,,b" gives "a", "" and "b", and an empty line gives one empty part, so the result is
        // never empty.
        parts.emplace_back(line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

std::string_view trim(std::string_view text) {
    auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    auto end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

bool toInt(std::string_view text, int& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // "12px" is refused because parsing stops at 'p', though `out` may hold 12 by then: use it
    // only on true.
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool toDouble(std::string_view text, double& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace baker::text
