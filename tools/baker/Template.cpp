/*
 * Copies the source in a single left-to-right pass, so a "{{" inside an inserted value is not
 * itself replaced.
 */
#include "tools/baker/Template.h"

#include <algorithm>

#include "tools/baker/BakeError.h"
#include "tools/baker/Text.h"

namespace baker {

std::string substitute(std::string_view source, const std::vector<std::pair<std::string, std::string>>& values,
                       std::string_view label) {
    std::string out;
    out.reserve(source.size());
    std::size_t pos = 0;
    while (true) {
        auto open = source.find("{{", pos);
        if (open == std::string_view::npos) break;
        auto close = source.find("}}", open + 2);
        // A "{{" with no "}}" after it is no error: the rest goes out as written.
        if (close == std::string_view::npos) break;
        // Trimmed, so "{{ name }}" and "{{name}}" look up one key; of duplicate keys, the first
        // pair wins.
        auto key = text::trim(source.substr(open + 2, close - open - 2));
        auto found = std::find_if(values.begin(), values.end(), [&](const auto& pair) { return pair.first == key; });
        if (found == values.end()) throw BakeError(std::string(label) + ": {{" + std::string(key) + "}} has no value");
        out += source.substr(pos, open - pos);
        out += found->second;
        pos = close + 2;
    }
    out += source.substr(pos);
    return out;
}

}  // namespace baker
