/*
 * Writes level arrays out as text in two shapes. One path walks two number ranges through
 * appendLevels, which takes the edited array before the built one and wraps its values in a tag.
 * The other builds a single declaration with its own padding. Both just read their arguments.
 */
#include "game/editor/LevelExports.h"

#include <array>

#include "game/levels/LevelArray.h"

namespace editor {

namespace {

// Blanks after the commas that follow header values 0 to 13, so that each goal type stays by its amount.
constexpr std::array<int, 14> headerBlanks = {2, 1, 1, 2, 2, 0, 1, 0, 1, 0, 2, 1, 1, 3};
constexpr int firstKeyLevel = 1001, pastMapLevels = 1000, pastKeyLevels = 2000;

void appendLevels(std::string& out, int from, int past, const levels::Levels& catalogue,
                  const levels::EditedLevels& edited) {
    // The first number the catalogue lacks ends the range: with 58 missing, 59 is left out even if
    // an edited copy of it exists.
    for (int n = from; n < past; ++n) {
        const levels::LevelArray* built = catalogue.find(n);
        if (!built) return;
        const auto copy = edited.find(n);
        const std::string tag = "level" + std::to_string(n);
        out += "<" + tag + ">" + levels::formatLevelArray(copy != edited.end() ? copy->second : *built) + "</" + tag +
               ">\n";
    }
}

}  // namespace

std::string sourceLine(int level, const levels::LevelArray& array) {
    std::string line = "public static var level" + std::to_string(level) + ":" + (level < 10 ? " " : "") + "Array = [";
    for (size_t i = 0; i < array.size(); ++i) {
        // The blanks belong to the value before the comma: value 1 follows ",  " through
        // headerBlanks[0] = 2, and from value 15 on the comma stands alone.
        if (i > 0) line += ',' + std::string(i - 1 < headerBlanks.size() ? headerBlanks[i - 1] : 0, ' ');
        line += std::to_string(array[i]);
    }
    return line + "];";
}

std::string levelsDocument(const levels::Levels& catalogue, const levels::EditedLevels& edited) {
    std::string out = "<levels>";
    appendLevels(out, 1, pastMapLevels, catalogue, edited);
    appendLevels(out, firstKeyLevel, pastKeyLevels, catalogue, edited);
    return out + "</levels>";
}

}  // namespace editor
