/*
 * Counts what the members of a catalogue hold into one map from row name to number, then sets
 * those numbers beside fixed aims. The stored goal slots, the read header and the read body of an
 * array all add to the same map, so the spelling of a row name is the only link between a count
 * and its aim. Listed names are taken out of the map in their printed order, and whatever is left
 * with a count follows with an aim of 0. Printing is a separate step that works on the finished
 * rows.
 */
#include "tools/levels/Tally.h"

#include <algorithm>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "game/levels/LevelBody.h"
#include "game/levels/LevelHeader.h"

namespace levelstool {

namespace {

using levels::LevelBlockTag;
namespace cell = levels::cell;
namespace target = levels::target;

// The mix the catalogue is designed to stay near, in the order it is printed.
const std::vector<std::pair<const char*, int>> Aims = {
    {"arrays", 221},
    {"legacy arrays", 75},
    {"type 0 arrays", 1},
    {"type 1 arrays", 150},
    {"type 3 arrays", 1},
    {"type 4 arrays", 63},
    {"type 11 arrays", 5},
    {"type 14 arrays", 1},
    {"played as sauce", 152},
    {"3 colours", 1},
    {"4 colours", 12},
    {"5 colours", 169},
    {"6 colours", 39},
    {"fixed seed", 2},
    {"23 moves", 50},
    {"30 moves", 40},
    {"goal 1 sauce", 172},
    {"goal 1 colour", 34},
    {"goal 1 fish", 6},
    {"goal 1 plates", 4},
    {"goal 1 blowfish", 3},
    {"goal 1 knives", 1},
    {"goal 1 other", 0},
    {"no goal", 1},
    {"second goal", 54},
    {"third goal", 32},
    {"arrays with leftover goals", 9},
    {"older goal codes", 1},
    {"default stars", 68},
    {"highest third star", 50000},
    {"arrays with placeholders", 16},
    {"arrays with fixed colours", 13},
    {"cells", 17901},
    {"gaps (0)", 2886},
    {"random (9)", 9237},
    {"random on sauce (109)", 2573},
    {"fixed colours (1-6)", 346},
    {"shurikens (21-26)", 8},
    {"knives (31-36)", 27},
    {"bombs (41-46)", 46},
    {"plates (61)", 18},
    {"blowfish (71)", 863},
    {"fish (73)", 342},
    {"placeholders (90)", 490},
    {"packs of 1 (91)", 222},
    {"packs of 2 (92)", 172},
    {"packs of 3 (93)", 206},
    {"packs of 4 (94)", 324},
    {"iron (99)", 140},
    {"other on sauce", 1},
    {"sauce block arrays", 84},
    {"sauce block entries", 2656},
    {"sauce block one layer", 1315},
    {"sauce block two layers", 1341},
    {"one-layer block arrays", 18},
    {"one-layer block entries", 505},
    {"two-layer block arrays", 30},
    {"two-layer block entries", 706},
    {"belt arrays", 30},
    {"belt entries", 1031},
    {"cage arrays", 30},
    {"cage entries", 427},
    {"portal arrays", 9},
    {"portal pairs", 38},
    {"falling portal pairs", 18},
    {"spawn rule arrays", 3},
    {"spawn rules", 3},
    {"arrays without blocks", 85},
};

// The tally name of a goal code standing first.
std::string firstGoalName(int code) {
    // No goal and the colours are settled before the table is asked, so the table needs only the
    // goals that are looked up by family. A family missing from it falls to the row for other
    // goals, whose aim is 0.
    if (code == target::None) return "no goal";
    if (target::isColour(code)) return "goal 1 colour";
    static const std::map<int, std::string> Names = {{target::Sauce, "goal 1 sauce"},
                                                     {target::Fish, "goal 1 fish"},
                                                     {target::Plate, "goal 1 plates"},
                                                     {target::Blowfish, "goal 1 blowfish"},
                                                     {target::Knife, "goal 1 knives"}};
    const auto found = Names.find(target::family(code));
    return found == Names.end() ? "goal 1 other" : found->second;
}

// The tally name of a cell code.
std::string cellName(int code) {
    // Exact codes are looked up before the ranges, so each cell lands in exactly one row. A random
    // piece on sauce is found here and never reaches the general sauce row at the end.
    static const std::map<int, std::string> Names = {
        {cell::Gap, "gaps (0)"},      {cell::RandomPiece, "random (9)"},
        {cell::Plate, "plates (61)"}, {cell::Blowfish, "blowfish (71)"},
        {cell::Fish, "fish (73)"},    {cell::Placeholder, "placeholders (90)"},
        {91, "packs of 1 (91)"},      {92, "packs of 2 (92)"},
        {93, "packs of 3 (93)"},      {94, "packs of 4 (94)"},
        {cell::Iron, "iron (99)"},    {cell::SauceOffset + cell::RandomPiece, "random on sauce (109)"}};
    const auto found = Names.find(code);
    if (found != Names.end()) return found->second;
    if (target::isColour(code)) return "fixed colours (1-6)";
    if (code > 20 && code < 27) return "shurikens (21-26)";
    if (code > 30 && code < 37) return "knives (31-36)";
    if (code > 40 && code < 47) return "bombs (41-46)";
    // A code that no test knows and that carries no sauce gets a row named after its number, so a
    // stray code stays visible in the tally instead of vanishing in a collective row.
    return cell::hasSauce(code) ? "other on sauce" : fmt::format("code {}", code);
}

// What a goal slot holds as stored, before the readers clear and rename it.
constexpr int StoredGoals[3][2] = {{5, 6}, {7, 8}, {9, 10}};  // type and counter indexes of goals 1 to 3
constexpr int OlderCodes[] = {target::OldFish, target::OldBlowfish};

// The flags are gathered over all three slots and added once at the end, so an array raises each
// row by at most one, however many of its goals match.
void countStoredGoals(const levels::LevelArray& array, std::map<std::string, int>& count) {
    // The slots reach up to index 10. An array shorter than the legacy header is left out of both
    // rows before any slot is read.
    if (array.size() < levels::LegacyHeaderLength) return;
    bool leftover = false, older = false;
    for (int g = 0; g < 3; ++g) {
        const int type = array[StoredGoals[g][0]], counter = array[StoredGoals[g][1]];
        // The first goal is exempt. A second or third slot counts as left over when it names a
        // type but its counter is 0; a slot without a type does not.
        leftover |= g > 0 && type != target::None && counter == 0;
        older |= std::find(std::begin(OlderCodes), std::end(OlderCodes), type) != std::end(OlderCodes);
    }
    count["arrays with leftover goals"] += leftover;
    count["older goal codes"] += older;
}

// Rows named after a value need no table here: a level type or number of colours that the aims do
// not list opens a row of its own, which tallyCatalogue prints with an aim of 0.
void countHeader(const levels::LevelArray& array, std::map<std::string, int>& count) {
    countStoredGoals(array, count);
    levels::LevelHeader h = levels::readHeader(array);
    ++count[fmt::format("type {} arrays", h.levelType)];
    ++count[fmt::format("{} colours", h.typesCounter)];
    count["fixed seed"] += h.seedCounter != 0;
    // Timed levels are kept out, and only 23 and 30 moves have a row, so other move counts leave
    // no trace in the tally.
    if (!h.timed() && (h.movesCounter == 23 || h.movesCounter == 30)) ++count[fmt::format("{} moves", h.movesCounter)];
    ++count[firstGoalName(h.goals[0].type)];
    count["second goal"] += h.goals[1].type != target::None;
    count["third goal"] += h.goals[2].type != target::None;
    count["default stars"] += h.starScores == std::array<int, 3>{500, 1000, 2000};
    // This row holds a maximum, not a sum. It starts at 0 and an array can only raise it: third
    // stars of 9000, 50000 and 20000 leave it at 50000.
    count["highest third star"] = std::max(count["highest third star"], h.starScores[2]);
    // The rule works on h itself, so it must come after the type and goal rows. Those describe the
    // header as read, while the row below describes the level as it is played.
    levels::applyLoneSauceRule(h);
    count["played as sauce"] += levels::isSauceLevel(h.levelType);
}

// The tally names of a block's arrays and entries.
const std::map<LevelBlockTag, std::pair<const char*, const char*>> BlockNames = {
    {LevelBlockTag::Sous, {"sauce block arrays", "sauce block entries"}},
    {LevelBlockTag::Sous1, {"one-layer block arrays", "one-layer block entries"}},
    {LevelBlockTag::Sous2, {"two-layer block arrays", "two-layer block entries"}},
    {LevelBlockTag::Conveyer, {"belt arrays", "belt entries"}},
    {LevelBlockTag::Cage, {"cage arrays", "cage entries"}},
    {LevelBlockTag::Portal, {"portal arrays", "portal pairs"}},
    {LevelBlockTag::Fall, {"spawn rule arrays", "spawn rules"}},
    {LevelBlockTag::Timebomb, {"time bomb arrays", "time bombs"}},
    {LevelBlockTag::Plus, {"plus mark arrays", "plus marks"}},
};

void countBody(const levels::LevelArray& array, std::map<std::string, int>& count) {
    const levels::LevelBody body = levels::readBody(array);
    count["cells"] += static_cast<int>(body.cells.size());
    // Stops at the first match and gives true or false, so the two rows that use it count arrays,
    // whereas the loop over the cells counts cells.
    auto any = [&body](auto test) { return std::any_of(body.cells.begin(), body.cells.end(), test); };
    count["arrays with placeholders"] += any([](int code) { return code == cell::Placeholder; });
    // Sauce is taken off before the test, so a fixed colour lying on sauce marks the array too.
    count["arrays with fixed colours"] += any([](int code) { return target::isColour(cell::withoutSauce(code)); });
    // Every cell adds to one row, so the rows of the cell codes together make up the cells row.
    for (int code : body.cells) ++count[cellName(code)];
    count["arrays without blocks"] += body.blocks.empty();
    for (const levels::LevelBlock& block : body.blocks) {
        // The lookup throws std::out_of_range for a tag the table lacks, so a new block tag needs
        // its two names there before an array with it can be tallied.
        const auto& [arrays, entries] = BlockNames.at(block.tag);
        ++count[arrays];
        count[entries] += static_cast<int>(block.entries.size());
        for (const levels::BlockEntry& e : block.entries) {
            // Any first value other than 1 goes to two layers, so both rows together give the
            // sauce block entries, as their aims do: 1315 and 1341 make 2656.
            if (block.tag == LevelBlockTag::Sous)
                ++count[e.values[0] == 1 ? "sauce block one layer" : "sauce block two layers"];
            // Falling pairs are a part of the portal pairs, not an addition to them: an entry adds
            // to both rows when its third value is 1 and its sixth is 3.
            if (block.tag == LevelBlockTag::Portal)
                count["falling portal pairs"] += e.values[2] == 1 && e.values[5] == 3;
        }
    }
}

}  // namespace

std::vector<TallyLine> tallyCatalogue(const levels::Levels& catalogue) {
    std::map<std::string, int> count;
    for (const auto& [name, array] : catalogue.members()) {
        ++count["arrays"];
        count["legacy arrays"] += levels::isLegacy(array);
        countHeader(array, count);
        countBody(array, count);
    }
    std::vector<TallyLine> lines;
    for (const auto& [what, aim] : Aims) {
        // The subscript gives 0 for a name nothing was counted under, so an aim is printed even
        // when the catalogue has none of it.
        lines.push_back({what, count[what], aim});
        // Taking the listed name out leaves only unlisted ones for the loop below, which walks
        // them in the map's sorted order. Without this, listed rows would appear twice.
        count.erase(what);
    }
    // Whatever the catalogue holds that it is not meant to: an aim of none.
    for (const auto& [what, n] : count)
        if (n) lines.push_back({what, n, 0});
    return lines;
}

void writeTally(std::ostream& out, const std::vector<TallyLine>& lines) {
    out << "what\tcount\taim\tshare\n";
    for (const TallyLine& line : lines) {
        // An aim of 0 would divide by zero, so it shows a dash. Otherwise the share is rounded to
        // whole percent: 147 against an aim of 140 gives 105 %.
        const std::string share = line.aim ? fmt::format("{:.0f} %", 100.0 * line.count / line.aim) : "-";
        out << line.what << '\t' << line.count << '\t' << line.aim << '\t' << share << '\n';
    }
}

}  // namespace levelstool
