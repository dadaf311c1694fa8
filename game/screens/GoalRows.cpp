/*
 * Turns the goals in a level's header into picture and text rows on a parent container, with
 * optional marks for goals met. draw() first clears what it drew before, then takes the goals from
 * readGoals() and gives each filled slot to drawRow(), which finds the picture in the table and
 * completes the text with setEnding(). Whatever goes onto the parent is also kept in drawn_, and
 * clear() relies on that list to take it off again.
 */
#include "game/screens/GoalRows.h"

#include <map>

#include "game/levels/LevelCodes.h"
#include "game/levels/Levels.h"
#include "game/screens/ScreenKit.h"

namespace screens {

namespace {

namespace target = levels::target;

// Must stay above the highest goal code in table(): the constructor uses the codes as indices into
// typeOrder_ without a bounds check.
constexpr int tableRows = 74;
constexpr std::string_view itemsAtlas = "items", winsAtlas = "wins";
constexpr core::TextBox rowText{.w = 320, .h = 60, .size = 60};
constexpr float rowTextScale = 0.8f, rowTextLift = 6;
constexpr core::TextBox noteText{.w = 370, .h = 80, .size = 80};
constexpr float noteX = -180, noteY = 10, notePivotY = 30;

// Built on the first call and never changed afterwards, so the row pointers that targetType()
// hands out stay valid while the program runs.
const std::map<int, TargetType>& table() {
    static const std::map<int, TargetType> rows = {
        {1, {"levelOrderSushiBlack", "Item1", 0.6f}},
        {2, {"levelOrderSushiGreen", "Item2", 0.6f}},
        {3, {"levelOrderSushiOrange", "Item3", 0.6f}},
        {4, {"levelOrderSushiRed", "Item4", 0.6f}},
        {5, {"levelOrderSushiWhite", "Item5", 0.6f}},
        {6, {"levelOrderSushiYellow", "Item6", 0.6f}},
        {target::OldFish, {"orderDestroyFish", "fish_0018_08", 0.6f}},
        {target::Fish, {"orderDestroyFish", "fish_0018_08", 0.6f}},
        {target::OldBlowfish, {"orderDestroyFish", "BlowFish_00", 0.6f}},
        {target::Blowfish, {"orderDestroyFish", "BlowFish_00", 0.6f}},
        {target::Sauce, {"levelSojaMessage", "sous_4", 0.5f}},
        {target::ReachScore, {"orderScores", "Flower_anim_14", 1.0f}},
        {target::Shuriken, {"orderShuriken", "B", 0.6f}},
        {target::Knife, {"orderKnife", "knife_b", 0.6f}},
        {target::Bomb, {"orderBomb", "bomb_b", 0.6f}},
        {target::Plate, {"orderPlate", "5el", 0.6f}},
    };
    return rows;
}

constexpr int scoreLevelType = static_cast<int>(levels::LevelTypeCode::Score);

}  // namespace

const TargetType* targetType(int code) {
    const auto found = table().find(code);
    return found == table().end() ? nullptr : &found->second;
}

// Works on its own header, so the level array is left as it is. The three clean-up calls come
// first because the steps below test the goal types they leave behind.
std::optional<GoalList> readGoals(const levels::LevelArray* level, bool startScreen) {
    if (!level) return std::nullopt;
    levels::LevelHeader header = levels::readHeader(*level);
    levels::clearEmptyGoals(header);
    levels::renameOlderGoals(header);
    levels::applyLoneSauceRule(header);
    GoalList list;
    list.slots = header.goals;
    list.levelType = header.levelType;
    // A score goal shows the score for the first star: with starScores[0] at 5000 its text counts
    // 5000, whatever counter the header held.
    for (levels::Goal& goal : list.slots) {
        if (goal.type == target::ReachScore) goal.counter = header.starScores[0];
    }
    if (list.levelType == scoreLevelType && list.slots[0].type != target::ReachScore)
        list.slots[0].type = target::ReachScore;
    // The lone goal moves from y -10 to y 45. draw() asks for this only without check marks,
    // because after the move the slots would no longer match the order of `left`.
    if (startScreen && list.slots[0].type != 0 && list.slots[1].type == 0) {
        list.slots[1] = list.slots[0];
        list.slots[0] = {};
    }
    // Both ends are excluded, so types 11 to 19 count as time levels.
    list.timeLevel = list.levelType > 10 && list.levelType < 20;
    return list;
}

// With "Take NNN ::a::b::c::!" the number 22 gives "Take 22 b!" and 12 gives "Take 12 c!". A
// message without "::" skips the choice of form and only has its number filled in.
std::string setEnding(std::string_view message, int n) {
    std::string text(message);
    if (text.find("::") != std::string::npos) {
        std::vector<std::string> parts;
        size_t from = 0;
        // Stops at five parts, so text after a fifth "::" is dropped.
        while (parts.size() < 5) {
            const size_t at = text.find("::", from);
            parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
            if (at == std::string::npos) break;
            from = at + 2;
        }
        // Missing parts become empty strings, which keeps the indexing below in range: "a::b" with
        // 5 gives just "a".
        parts.resize(5);
        enum { Stem, One, Few, Many, Tail };
        const int tens = n % 100, units = n % 10;
        int form = Many;
        // 11 to 19 take the "many" form whatever their last digit, also above a hundred: 111 is
        // "many", while 121 is "one". Zero stays "many" too.
        if (tens < 11 || tens > 19) {
            if (units == 1) form = One;
            if (units >= 2 && units <= 4) form = Few;
        }
        text = parts[Stem] + parts[form] + parts[Tail];
    }
    // Done after the form is chosen, so the number may stand in any of the parts.
    if (const size_t at = text.find("NNN"); at != std::string::npos) text.replace(at, 3, std::to_string(n));
    return text;
}

// Codes without a table row keep an empty text, which drawRow() never reaches because it returns
// on them first.
GoalRows::GoalRows(const ScreenKit& kit, engine::Container& parent, GoalRowsLook look)
    : kit_(kit), parent_(parent), look_(look), typeOrder_(tableRows) {
    for (const auto& [code, row] : table()) typeOrder_[code] = kit_.text(row.key);
}

void GoalRows::clear() {
    for (const engine::DisplayPtr& object : drawn_) {
        object->removeFromParent();
        object->dispose();
    }
    drawn_.clear();
}

void GoalRows::draw(int level, const std::array<int, 3>& left) {
    clear();
    const std::optional<GoalList> goals =
        readGoals(levels::Levels::builtIn().find(level, &kit_.handOver.levelEdited), !look_.checkMarks);
    // Comes before the test for goals, so the note does not depend on the level having any.
    if (level == tutorialLevel) drawTutorialNote();
    if (!goals) return;
    const auto& slots = goals->slots;
    // Two goals in the upper slots are spread over the space of three: they stand at -10 + 20 = 10
    // and 45 + 35 = 80. With three goals nothing shifts.
    const bool spread = slots[2].type == 0 && slots[0].type != 0 && slots[1].type != 0;
    const std::array<float, 3> shift = {spread ? twoRowShift1 : 0, spread ? twoRowShift2 : 0, 0};
    for (int slot = 0; slot < 3; ++slot) {
        if (slots[slot].type != 0) drawRow(slot, slots[slot], rowY[slot] + shift[slot], left[slot]);
    }
}

void GoalRows::drawRow(int slot, const levels::Goal& goal, float y, int left) {
    const TargetType* row = targetType(goal.type);
    // A code without a row draws nothing, not even a check mark. The test also guards the
    // typeOrder_ index below.
    if (!row) return;
    auto picture = kit_.image(itemsAtlas, row->texture);
    picture->centrePivot();
    picture->setScale(row->scale);
    picture->setPosition(look_.imageX, y);
    picture->setTouchable(false);
    auto text = kit_.sprites.createLanguageSprite(rowText, setEnding(typeOrder_[goal.type], goal.counter));
    // The pivot at half the box height lines the text's middle up with the picture's, apart from
    // the small lift.
    text->setPivot(0, rowText.h / 2.0f);
    text->setScale(rowTextScale);
    text->setPosition(look_.imageX + look_.textShift, y - rowTextLift);
    text->setTouchable(false);
    for (const engine::DisplayPtr& object : {engine::DisplayPtr(picture), engine::DisplayPtr(text)}) {
        parent_.addChild(object);
        drawn_.push_back(object);
    }
    if (!look_.checkMarks) return;
    // Only exactly 0 left counts as met; any other value gets the second picture.
    auto mark = kit_.image(winsAtlas, left == 0 ? "check" : "check2");
    mark->centrePivot();
    mark->setPosition(checkX, y);
    mark->setTouchable(false);
    mark->setName("check" + std::to_string(slot + 1));
    parent_.addChild(mark);
    drawn_.push_back(mark);
}

void GoalRows::drawTutorialNote() {
    auto note = kit_.sprites.createLanguageSprite(noteText, kit_.text("level1Message"));
    note->setPivot(0, notePivotY);
    note->setPosition(noteX, noteY);
    note->setTouchable(false);
    parent_.addChild(note);
    drawn_.push_back(note);
}

}  // namespace screens
