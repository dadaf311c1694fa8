// The goal rows of a level on the start and end screens: the table from goal code to text, picture and
// scale, the reading of a level's header for display, the plural forms of the texts, and the rows drawn.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Container.h"
#include "game/levels/LevelArray.h"
#include "game/levels/LevelHeader.h"

namespace screens {

struct ScreenKit;

// One goal code's row: its locale key, its picture in "items" and the picture's scale.
struct TargetType {
    std::string_view key, texture;
    float scale = 0;
};
// The row of a code, or null for a code that has none (the editor's packs and iron, unknown codes).
const TargetType* targetType(int code);

// A level's goals as the screens show them.
struct GoalList {
    std::array<levels::Goal, 3> slots{};
    int levelType = 0;
    bool timeLevel = false;
};
// Reads the header for display; `startScreen` moves a lone first goal to the middle row. None for no level.
std::optional<GoalList> readGoals(const levels::LevelArray* level, bool startScreen);

// The text with its plural form chosen for `n` ("stem::one::few::many::tail") and the first "NNN" filled in.
std::string setEnding(std::string_view message, int n);

// Where a screen draws its rows.
struct GoalRowsLook {
    float imageX = -130, textShift = 45;
    bool checkMarks = false;  // the end screen marks each goal as met or not
};

class GoalRows {
public:
    static constexpr std::array<float, 3> rowY = {-10, 45, 100};
    static constexpr float twoRowShift1 = 20, twoRowShift2 = 35;
    static constexpr float checkX = 175;
    static constexpr int tutorialLevel = 1;

    // The texts are taken once, in the language chosen at start.
    GoalRows(const ScreenKit& kit, engine::Container& parent, GoalRowsLook look);

    // Removes what the last call drew, then draws the rows of `level` (nothing when it has no array).
    // `left` holds what was left of each goal after a play, for the check marks.
    void draw(int level, const std::array<int, 3>& left = {});
    void clear();
    // The pictures and texts drawn, for tests and the layout.
    const std::vector<engine::DisplayPtr>& drawn() const { return drawn_; }

private:
    void drawRow(int slot, const levels::Goal& goal, float y, int left);
    void drawTutorialNote();

    const ScreenKit& kit_;
    engine::Container& parent_;
    GoalRowsLook look_;
    std::vector<std::string> typeOrder_;
    std::vector<engine::DisplayPtr> drawn_;
};

}  // namespace screens
