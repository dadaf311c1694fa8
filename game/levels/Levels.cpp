/*
 * Turns level text into a map keyed by member name and looks levels up in it. A number is first
 * sought among the edited copies, then as "level" + N.
 */
#include "game/levels/Levels.h"

#include <stdexcept>

#include "game/levels/LevelText.h"

extern const std::string_view levelCatalogue;

namespace levels {

Levels& Levels::builtIn() {
    static Levels catalogue = [] {
        std::string error;
        Levels levels = fromText(levelCatalogue, "assets/levels", error);
        if (!error.empty()) throw std::logic_error(error);
        return levels;
    }();
    return catalogue;
}

Levels Levels::fromText(std::string_view text, std::string_view source, std::string& error) {
    LevelTextResult result = readLevelText(text, source);
    Levels levels;
    error = result.error;
    // Nothing is inserted after an error, so a half-read catalogue can't be used by mistake.
    if (error.empty()) levels.members_.insert(result.levels.begin(), result.levels.end());
    return levels;
}

const LevelArray* Levels::find(int number, const EditedLevels* edited) const {
    if (edited) {
        if (auto copy = edited->find(number); copy != edited->end()) return &copy->second;
    }
    return member("level" + std::to_string(number));
}

const LevelArray* Levels::member(std::string_view name) const {
    auto found = members_.find(name);
    return found == members_.end() ? nullptr : &found->second;
}

int Levels::lastMapLevel() const {
    // Counts up from 1 and stops at the first gap: with level1 to level3 and level5 the answer is
    // 3.
    int last = 0;
    while (member("level" + std::to_string(last + 1))) ++last;
    return last;
}

}  // namespace levels
