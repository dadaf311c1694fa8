// The built-in level catalogue, compiled from the text under assets/levels/, and the lookup every reader
// uses: an edited copy of a level first, then the built-in array.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/levels/LevelArray.h"

namespace levels {

// Edited copies by level number (from the level server's document or the editor).
using EditedLevels = std::map<int, LevelArray>;

class Levels {
public:
    // The catalogue built into the program. The first call compiles it; a fault in the built-in text is a
    // programming error and throws with the line at fault.
    static Levels& builtIn();

    // Compiles a catalogue from source text (for tests and tools); empty with `error` set on a fault.
    static Levels fromText(std::string_view text, std::string_view source, std::string& error);

    // Level N: the edited copy when there is one, else the member "level" + N; null when neither exists.
    const LevelArray* find(int number, const EditedLevels* edited = nullptr) const;
    // A member by its name ("level12", "level7_a").
    const LevelArray* member(std::string_view name) const;
    const std::map<std::string, LevelArray, std::less<>>& members() const { return members_; }

    // The last map level that has a member (numbers below 1000), and the key levels from 1001 on.
    int lastMapLevel() const;

private:
    std::map<std::string, LevelArray, std::less<>> members_;
};

}  // namespace levels
