/*
 * Writes the catalogue's numbered levels as one XML string, sorted by number.
 */
#include "tools/levels/LevelsDocument.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace levelstool {

std::string levelsDocument(const levels::Levels& catalogue) {
    std::vector<std::pair<int, const levels::LevelArray*>> numbered;
    for (const auto& [name, level] : catalogue.members()) {
        // Skips the five letters of "level"; a shorter name would make substr throw.
        const std::string_view digits = std::string_view(name).substr(5);
        int number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The digits must reach the end of the name: "level12" gives 12, while "level12a" is left
        // out.
        if (error == std::errc() && end == digits.data() + digits.size()) numbered.emplace_back(number, &level);
    }
    std::sort(numbered.begin(), numbered.end());
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<levels>\n";
    for (const auto& [number, level] : numbered)
        out += "  <level" + std::to_string(number) + ">" + levels::formatLevelArray(*level) + "</level" +
               std::to_string(number) + ">\n";
    return out + "</levels>\n";
}

}  // namespace levelstool
