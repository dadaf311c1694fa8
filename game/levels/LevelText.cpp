/*
 * Parses a line-based text describing levels and builds a level array for each, stored under its
 * name. Reader goes through the lines and gathers statements and grid rows in a Draft; at the next
 * level line or the end of the text, finish hands the complete Draft to Compiler. Compiler checks
 * the shape of the grids, turns characters into cell codes and block entries, and writes the
 * array. Waiting for the whole Draft lets statements come in free order within a level, since
 * belts need the portals and cells need the legend. The first error stops the reading, and levels
 * finished before it stay in the result.
 */
#include "game/levels/LevelText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "game/levels/LevelBody.h"
#include "game/levels/LevelCodes.h"
#include "game/levels/LevelHeader.h"

namespace levels {

namespace {

struct Named {
    std::string_view name;
    int code;
};

constexpr Named typeNames[] = {{"tutorial", 0},      {"orders", 1},       {"score", 3},       {"sauce", 4},
                               {"orders-timed", 11}, {"score-timed", 13}, {"sauce-timed", 14}};
constexpr Named goalNames[] = {{"black", 1},  {"green", 2},  {"orange", 3},    {"red", 4},       {"white", 5},
                               {"yellow", 6}, {"sauce", 19}, {"score", 20},    {"shuriken", 21}, {"knife", 31},
                               {"bomb", 41},  {"plate", 61}, {"blowfish", 71}, {"fish", 73}};
constexpr Named colourNames[] = {{"black", 1}, {"green", 2}, {"orange", 3}, {"red", 4}, {"white", 5}, {"yellow", 6}};
// The tens of a special's cell code; the legend adds a colour from 1 to 6, so bomb-white is 40 + 5
// = 45. Goals use 21, 31 and 41 for the same names.
constexpr Named familyNames[] = {{"shuriken", 20}, {"knife", 30}, {"bomb", 40}};
// Numbered clockwise, with rows growing downwards, in the same order as arrows, dx and dy. The
// belt code relies on this: adding 1 modulo 4 turns right, adding 2 turns round.
constexpr Named directionNames[] = {{"right", 0}, {"down", 1}, {"left", 2}, {"up", 3}};
constexpr Named cellChars[] = {{".", 0},  {"?", 9},  {"b", 1},  {"g", 2},  {"o", 3},  {"r", 4},
                               {"w", 5},  {"y", 6},  {"P", 71}, {"F", 73}, {"O", 61}, {"_", 90},
                               {"1", 91}, {"2", 92}, {"3", 93}, {"4", 94}, {"5", 95}, {"X", 99}};
constexpr std::string_view arrows = ">v<^";  // belt steps by direction 0 to 3
constexpr int dx[4] = {1, 0, -1, 0}, dy[4] = {0, 1, 0, -1};

// An unknown name gives nullopt, and the caller decides whether to try a number, the legend or an
// error next.
std::optional<int> lookUp(const auto& table, std::string_view name) {
    for (const Named& entry : table) {
        if (entry.name == name) return entry.code;
    }
    return std::nullopt;
}

// The text must be an integer from end to end: from_chars refuses an empty text, a leading plus
// and a value past the range of int, and the end test refuses leftovers as in 12x.
std::optional<int> integer(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// The belt code of a cell from the heading a piece arrives with and the step it leaves with.
int beltCode(int enter, int leave) {
    // Both arguments are directions of travel, so enter 0 means moving right, not coming from the
    // right. Moving right and leaving down is enter 0, leave 1: (0 + 1) % 4 is 1, a right-hand
    // bend with code 5. Moving down and leaving right is enter 1, leave 0, a left-hand bend with
    // code 11.
    if (enter == leave) return leave;
    // Right-hand bends 4 to 7 and left-hand bends 8 to 11, by the direction they leave in.
    constexpr int rightBend[4] = {4, 5, 6, 7};   // enter up/right/down/left turning clockwise
    constexpr int leftBend[4] = {11, 8, 9, 10};  // leave right/down/left/up turning anticlockwise
    if ((enter + 1) % 4 == leave) return rightBend[leave];
    if ((leave + 1) % 4 == enter) return leftBend[leave];
    return -1;  // a U-turn
}

// What the text says about one level, before it is checked as a whole. The defaults stand in for
// statements left out.
struct Draft {
    std::string name;
    // Where the level line stood. failAt points there, since an error found while compiling
    // belongs to the level and not to the line last read.
    int line = 0;
    bool legacy = false;
    int type = 1, version = 1, colours = 5, seed = 0, moves = 0;
    std::vector<Goal> goals;
    std::array<int, 3> stars{500, 1000, 2000};
    std::map<char, int> legend;
    std::map<std::string, std::vector<std::string>> grids;  // "cells", "sauce", "cages", "belts": rows of chars
    // Row, column and direction of the entry, then the same three of the exit.
    std::vector<std::array<int, 6>> portals;
    // Row, column, module, begin and end, then one or more kinds. readBlocks counts on the five
    // leading values.
    std::vector<std::vector<int>> spawns;
    bool splitSauce = false;
    std::vector<std::string> order = {"sauce", "belts", "cages", "portals", "spawns"};
    std::vector<int> tail;
    std::string sameAs;
};

// Builds one array from one Draft. It keeps a reference, so the Draft must outlive it, and compile
// must set width_ and height_ before the helpers read them.
class Compiler {
public:
    explicit Compiler(const Draft& d) : d_(d) {}

    // An empty string means success. Each error return comes before out is written, so a failure
    // leaves it untouched. out must come in empty, since writeHeader replaces just the leading
    // values and keeps what follows them.
    std::string compile(LevelArray& out) {
        auto cells = d_.grids.find("cells");
        if (cells == d_.grids.end()) return "no cells";
        height_ = static_cast<int>(cells->second.size());
        // With no rows the width is 0, so that a missing first row is not read.
        width_ = height_ ? static_cast<int>(cells->second[0].size()) : 0;
        if (d_.legacy && (width_ != 9 || height_ != 9)) return "the older form is always 9 x 9";
        // at() indexes rows without a bounds check, so each grid must first prove to have the same
        // shape as the cells.
        for (const auto& [name, rows] : d_.grids) {
            if (static_cast<int>(rows.size()) != height_)
                return fmt::format("{} has {} rows, cells {}", name, rows.size(), height_);
            for (const std::string& row : rows) {
                if (static_cast<int>(row.size()) != width_)
                    return fmt::format("a row of {} is not {} wide", name, width_);
            }
        }
        LevelHeader header;
        header.levelType = d_.type;
        header.levelVersion = d_.version;
        header.typesCounter = d_.colours;
        header.seedCounter = d_.seed;
        header.movesCounter = d_.moves;
        // Goals left out stay at type 0, count 0. The reader stops at more than three goals before
        // it gets here, which keeps the index inside the array.
        for (size_t g = 0; g < d_.goals.size(); ++g) header.goals[g] = d_.goals[g];
        header.starScores = d_.stars;
        header.levelWidth = width_;
        header.levelHeight = height_;
        LevelBody body;
        body.width = width_;
        body.height = height_;
        if (auto error = readCells(body); !error.empty()) return error;
        if (d_.legacy) return compileLegacy(header, body, out);
        if (auto error = readBlocks(body); !error.empty()) return error;
        writeHeader(header, out);
        // The words of the draft's order decide the order of the tags, not the order in which
        // readBlocks came upon the blocks.
        std::vector<LevelBlockTag> order;
        for (const std::string& block : d_.order) {
            for (LevelBlockTag tag : tagsOf(block)) order.push_back(tag);
        }
        appendBody(body, order, out);
        out.insert(out.end(), d_.tail.begin(), d_.tail.end());
        return {};
    }

private:
    // A grid that was left out reads as all dots, so the loops need no separate case for it. Row
    // and column must lie on the board.
    char at(const char* grid, int r, int c) const {
        auto found = d_.grids.find(grid);
        return found == d_.grids.end() ? '.' : found->second[r][c];
    }

    std::string readCells(LevelBody& body) {
        for (int r = 0; r < height_; ++r) {
            for (int c = 0; c < width_; ++c) {
                const char ch = at("cells", r, c);
                // The built-in characters are tried first, so a legend item for P, F, O or X does
                // not change them.
                std::optional<int> code = lookUp(cellChars, std::string_view(&ch, 1));
                if (!code) {
                    auto legend = d_.legend.find(ch);
                    if (legend == d_.legend.end())
                        return fmt::format("unknown cell '{}' at row {}, column {}", ch, r, c);
                    code = legend->second;
                }
                body.cells.push_back(*code);
            }
        }
        return {};
    }

    // With no blocks to hold it, sauce goes into the cell codes: a black piece, code 1, over one
    // layer becomes 101. There is no such offset for a second layer.
    std::string compileLegacy(LevelHeader header, LevelBody& body, LevelArray& out) {
        for (const char* grid : {"cages", "belts"}) {
            if (d_.grids.contains(grid)) return fmt::format("the older form has no {}", grid);
        }
        if (!d_.portals.empty() || !d_.spawns.empty()) return "the older form has no blocks";
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                const char layers = at("sauce", r, c);
                if (layers == '2') return "the older form has only one layer of sauce";
                if (layers == '1') body.cells[r * 9 + c] += cell::SauceOffset;
            }
        }
        LevelArray full;
        writeHeader(header, full);
        // writeHeader has filled 16 values. Cutting back to the older header drops width and
        // height, and the 81 cells then bring the array to 95 values.
        full.resize(LegacyHeaderLength);
        full.insert(full.end(), body.cells.begin(), body.cells.end());
        out = std::move(full);
        return {};
    }

    // The split choice must match the one in readBlocks, or sauce entries would sit under a tag
    // that the order does not ask for.
    std::vector<LevelBlockTag> tagsOf(const std::string& block) const {
        if (block == "sauce")
            return d_.splitSauce ? std::vector{LevelBlockTag::Sous1, LevelBlockTag::Sous2}
                                 : std::vector{LevelBlockTag::Sous};
        if (block == "belts") return {LevelBlockTag::Conveyer};
        if (block == "cages") return {LevelBlockTag::Cage};
        if (block == "portals") return {LevelBlockTag::Portal};
        if (block == "spawns") return {LevelBlockTag::Fall};
        return {};
    }

    // Finds the block of a tag or adds an empty one, so a tag is held once. The reference lasts
    // until another block is added, which may move the vector; callers use it at once.
    LevelBlock& block(LevelBody& body, LevelBlockTag tag) {
        for (LevelBlock& b : body.blocks) {
            if (b.tag == tag) return b;
        }
        body.blocks.push_back({tag, {}});
        return body.blocks.back();
    }

    // Fills the entry's values from the front. The list must fit the array; the longest passed
    // here has six.
    static BlockEntry entry(std::initializer_list<int> values) {
        BlockEntry e;
        int i = 0;
        for (int v : values) e.values[i++] = v;
        return e;
    }

    std::string readBlocks(LevelBody& body) {
        for (int r = 0; r < height_; ++r) {
            for (int c = 0; c < width_; ++c) {
                const char layers = at("sauce", r, c);
                if (layers == '1' || layers == '2') {
                    // The character '2' gives 2. The single block keeps this count in front of row
                    // and column; the split blocks carry it in their tag, so their entries hold
                    // just the place.
                    const int n = layers - '0';
                    if (!d_.splitSauce) {
                        block(body, LevelBlockTag::Sous).entries.push_back(entry({n, r, c}));
                    } else {
                        block(body, n == 1 ? LevelBlockTag::Sous1 : LevelBlockTag::Sous2)
                            .entries.push_back(entry({r, c}));
                    }
                } else if (layers != '.') {
                    return fmt::format("sauce '{}' at row {}, column {} is not . 1 or 2", layers, r, c);
                }
                const char cage = at("cages", r, c);
                if (cage == 'x')
                    block(body, LevelBlockTag::Cage).entries.push_back(entry({r, c}));
                else if (cage != '.')
                    return fmt::format("cage '{}' at row {}, column {} is not . or x", cage, r, c);
            }
        }
        if (auto error = readBelts(body); !error.empty()) return error;
        for (const auto& p : d_.portals)
            block(body, LevelBlockTag::Portal).entries.push_back(entry({p[0], p[1], p[2], p[3], p[4], p[5]}));
        for (const auto& s : d_.spawns) {
            // The sixth value is the number of kinds. The line "spawn 0 3 1 0 5 : 1 2" arrives as
            // seven numbers, so it is 7 - 5 = 2 and kinds becomes 1, 2.
            BlockEntry e = entry({s[0], s[1], s[2], s[3], s[4], static_cast<int>(s.size()) - 5});
            e.kinds.assign(s.begin() + 5, s.end());
            block(body, LevelBlockTag::Fall).entries.push_back(e);
        }
        return {};
    }

    // Off the board and on a cell without an arrow the answer is -1, so heading can ask about the
    // neighbours of edge cells with no test of its own.
    int arrowAt(int r, int c) const {
        if (r < 0 || r >= height_ || c < 0 || c >= width_) return -1;
        const size_t at = arrows.find(this->at("belts", r, c));
        return at == std::string_view::npos ? -1 : static_cast<int>(at);
    }

    // The heading with which a piece arrives on a belt cell: from the one belt that steps into it, or out of
    // the mouth of a portal exit on it.
    std::optional<int> heading(int r, int c) const {
        std::optional<int> found;
        int feeders = 0;
        for (int from = 0; from < 4; ++from) {
            // Looks one step back against each direction. For row 2, column 3 and direction 0 that
            // is row 2, column 2, which feeds this cell if its arrow is >.
            const int pr = r - dy[from], pc = c - dx[from];
            if (arrowAt(pr, pc) == from) {
                found = from;
                ++feeders;
            }
        }
        for (const auto& p : d_.portals) {
            if (p[3] == r && p[4] == c && arrowAt(p[0], p[1]) >= 0) {
                // The piece travels opposite to the exit's stored direction: an exit with
                // direction 0, right, gives heading 2, left.
                found = (p[5] + 2) % 4;
                ++feeders;
            }
        }
        // With no feeder or several there is no single heading, and beltCode needs one to tell a
        // straight from a bend.
        return feeders == 1 ? found : std::nullopt;
    }

    std::string readBelts(LevelBody& body) {
        if (!d_.grids.contains("belts")) return {};
        for (int r = 0; r < height_; ++r) {
            for (int c = 0; c < width_; ++c) {
                const int leave = arrowAt(r, c);
                if (leave < 0) {
                    if (at("belts", r, c) != '.')
                        return fmt::format("belt '{}' at row {}, column {}", at("belts", r, c), r, c);
                    continue;
                }
                // The grid draws just the leaving direction; whether the cell is straight or a
                // bend follows from its feeder. The first cell of an open line has no feeder and
                // is refused, so belts have to close on themselves, directly or through portals.
                const std::optional<int> enter = heading(r, c);
                if (!enter) return fmt::format("belt at row {}, column {} is not fed by exactly one belt", r, c);
                const int code = beltCode(*enter, leave);
                if (code < 0) return fmt::format("belt at row {}, column {} turns back", r, c);
                block(body, LevelBlockTag::Conveyer).entries.push_back(entry({code, r, c}));
            }
        }
        return {};
    }

    const Draft& d_;
    int width_ = 0, height_ = 0;
};

// Holds the state between lines: draft_ is the level being gathered, empty before the first level
// line, and grid_ names the grid that takes the next rows, empty outside a grid.
class Reader {
public:
    Reader(std::string_view source) : source_(source) {}

    LevelTextResult read(std::string_view text) {
        std::istringstream in{std::string(text)};
        std::string raw;
        while (std::getline(in, raw) && result_.error.empty()) {
            ++line_;
            // The cut at # comes before the split into words, so # cannot serve as a cell. A blank
            // or comment-only line ends the grid, and a row after it would be read as a statement.
            const std::string line = raw.substr(0, raw.find('#'));
            const std::vector<std::string> w = words(line);
            if (w.empty()) {
                grid_.clear();
                continue;
            }
            // A row is single characters parted by spaces: "b . g" is kept as "b.g". A longer word
            // ends the grid, which is why a statement can follow the last row without a blank
            // line.
            if (!grid_.empty() && isGridRow(w)) {
                std::string row;
                for (const std::string& cell : w) row += cell;
                draft_->grids[grid_].push_back(row);
                continue;
            }
            grid_.clear();
            statement(w);
        }
        // The last level has no level line after it, so it is finished here.
        if (result_.error.empty()) finish();
        // Moves the result out, so one Reader serves for one text.
        return std::move(result_);
    }

private:
    static bool isGridRow(const std::vector<std::string>& w) {
        for (const std::string& cell : w) {
            if (cell.size() != 1) return false;
        }
        return true;
    }

    // Keeps the first message, so a later failure on the same line does not hide the cause.
    void fail(std::string what) {
        if (result_.error.empty()) result_.error = fmt::format("{}:{}: {}", source_, line_, what);
    }

    // Records the error itself, so callers can simply skip an empty value; finish will not compile
    // a draft once an error is set.
    std::optional<int> number(const std::string& text) {
        auto value = integer(text);
        if (!value) fail(fmt::format("'{}' is not a number", text));
        return value;
    }

    void statement(const std::vector<std::string>& w) {
        const std::string& key = w[0];
        if (key == "level") {
            // Compiles the previous level before its draft is replaced below.
            finish();
            draft_.emplace();
            draft_->line = line_;
            std::string name = "level";
            // Words are joined without spaces: "level 12 b" becomes level12b, and "same-as 12b"
            // then finds it.
            for (size_t i = 1; i < w.size(); ++i) name += w[i];
            draft_->name = name;
            if (w.size() < 2) fail("a level needs a number");
            return;
        }
        if (!draft_) return fail(fmt::format("'{}' before the first level", key));
        Draft& d = *draft_;
        if (key == "cells" || key == "sauce" || key == "cages" || key == "belts") {
            if (d.grids.contains(key)) return fail(fmt::format("{} given twice", key));
            // Creates the grid with no rows yet, so a second statement for it is noticed.
            d.grids[key];
            grid_ = key;
        } else if (key == "form" && w.size() == 2) {
            d.legacy = w[1] == "legacy";
            if (!d.legacy && w[1] != "current") fail("form is legacy or current");
        } else if (key == "type" && w.size() == 2) {
            auto code = lookUp(typeNames, w[1]);
            // A type without a name can be given by its number.
            if (!code) code = number(w[1]);
            if (code) d.type = *code;
        } else if ((key == "version" || key == "colours" || key == "seed" || key == "moves" || key == "seconds") &&
                   w.size() == 2) {
            auto value = number(w[1]);
            if (!value) return;
            // fields and keys run in step: a new entry needs the same index in both and a higher
            // loop bound. moves and seconds fill one field, so the later line wins.
            int* fields[] = {&d.version, &d.colours, &d.seed, &d.moves, &d.moves};
            const char* keys[] = {"version", "colours", "seed", "moves", "seconds"};
            for (int i = 0; i < 5; ++i) {
                if (key == keys[i]) *fields[i] = *value;
            }
        } else if (key == "goals") {
            goals(w);
        } else if (key == "stars" && w.size() == 4) {
            for (int i = 0; i < 3; ++i) {
                if (auto v = number(w[i + 1])) d.stars[i] = *v;
            }
        } else if (key == "legend") {
            legend(w);
        } else if (key == "portal" && w.size() == 8 && w[4] == "->") {
            portal(w);
        } else if (key == "spawn") {
            spawn(w);
        } else if (key == "sauce-tags" && w.size() == 2 && w[1] == "split") {
            d.splitSauce = true;
        } else if (key == "order") {
            // Replaces the default order as a whole instead of adding to it.
            d.order.assign(w.begin() + 1, w.end());
        } else if (key == "tail") {
            for (size_t i = 1; i < w.size(); ++i) {
                if (auto v = number(w[i])) d.tail.push_back(*v);
            }
        } else if (key == "same-as" && w.size() == 2) {
            d.sameAs = "level" + w[1];
        } else {
            // Also reached by a known key with the wrong number of words, such as stars with two
            // values.
            fail(fmt::format("cannot read '{}'", key));
        }
    }

    void goals(const std::vector<std::string>& w) {
        std::string joined;
        // The words are joined again because commas cling to them: "red 20, fish 3" splits at the
        // comma into {4, 20} and {73, 3}.
        for (size_t i = 1; i < w.size(); ++i) joined += w[i] + " ";
        std::istringstream parts(joined);
        for (std::string part; std::getline(parts, part, ',');) {
            const std::vector<std::string> pair = words(part);
            if (pair.size() != 2) return fail("a goal is a name and a count");
            auto code = lookUp(goalNames, pair[0]);
            if (!code) code = number(pair[0]);
            auto count = number(pair[1]);
            if (!code || !count) return;
            draft_->goals.push_back({*code, *count});
        }
        // Goals add up over several goals lines, so the limit is tested on the total.
        if (draft_->goals.size() > 3) fail("at most three goals");
    }

    void legend(const std::vector<std::string>& w) {
        for (size_t i = 1; i < w.size(); ++i) {
            const std::string& item = w[i];
            // The length test comes first, so item[1] exists and the kind is not empty. The cast
            // is needed because isupper is undefined for a negative char.
            if (item.size() < 3 || item[1] != '=' || !std::isupper(static_cast<unsigned char>(item[0])))
                return fail(fmt::format("legend item '{}' is not X=kind", item));
            const std::string kind = item.substr(2);
            // A plain number is tried before a name, so A=34 and A=knife-red, 30 + 4, mean the
            // same cell.
            std::optional<int> code = integer(kind);
            const size_t dash = kind.find('-');
            if (!code && dash != std::string::npos) {
                auto family = lookUp(familyNames, kind.substr(0, dash));
                auto colour = lookUp(colourNames, kind.substr(dash + 1));
                if (family && colour) code = *family + *colour;
            }
            if (!code) return fail(fmt::format("unknown kind '{}'", kind));
            draft_->legend[item[0]] = *code;
        }
    }

    std::optional<int> direction(const std::string& word) {
        auto d = lookUp(directionNames, word);
        if (!d) fail(fmt::format("'{}' is not right, down, left or up", word));
        return d;
    }

    void portal(const std::vector<std::string>& w) {
        // "portal 0 1 right -> 4 2 left" is kept as 0, 1, 0, 4, 2, 2. The arrow at index 4 is
        // skipped.
        auto r1 = number(w[1]), c1 = number(w[2]), r2 = number(w[5]), c2 = number(w[6]);
        auto d1 = direction(w[3]), d2 = direction(w[7]);
        if (r1 && c1 && d1 && r2 && c2 && d2) draft_->portals.push_back({*r1, *c1, *d1, *r2, *c2, *d2});
    }

    void spawn(const std::vector<std::string>& w) {
        if (w.size() < 8 || w[6] != ":") return fail("spawn row column module begin end : kinds");
        std::vector<int> values;
        for (size_t i = 1; i < w.size(); ++i) {
            if (i == 6) continue;
            if (auto v = number(w[i])) values.push_back(*v);
        }
        draft_->spawns.push_back(values);
    }

    void finish() {
        if (!draft_ || !result_.error.empty()) return;
        // The draft is taken out and cleared first, so the level cannot be finished twice.
        const Draft d = std::move(*draft_);
        draft_.reset();
        if (result_.levels.contains(d.name)) return failAt(d, fmt::format("{} is given twice", d.name));
        // Copies the finished array of an earlier level; other statements of this draft are not
        // compiled. A level cannot name itself, as it is not stored yet.
        if (!d.sameAs.empty()) {
            auto source = result_.levels.find(d.sameAs);
            if (source == result_.levels.end()) return failAt(d, fmt::format("{} is not given before", d.sameAs));
            result_.levels[d.name] = source->second;
            return;
        }
        LevelArray array;
        const std::string error = Compiler(d).compile(array);
        if (!error.empty()) return failAt(d, error);
        result_.levels[d.name] = std::move(array);
    }

    void failAt(const Draft& d, const std::string& what) {
        if (result_.error.empty()) result_.error = fmt::format("{}:{}: {}: {}", source_, d.line, d.name, what);
    }

    std::string source_;
    LevelTextResult result_;
    std::optional<Draft> draft_;
    std::string grid_;
    int line_ = 0;
};

}  // namespace

std::string goalName(int code) {
    // The reverse of the goal lookup. A code without a name comes back as its number, which a
    // goals line also accepts.
    for (const Named& entry : goalNames) {
        if (entry.code == code) return std::string(entry.name);
    }
    return std::to_string(code);
}

LevelTextResult readLevelText(std::string_view text, std::string_view source) {
    return Reader(source).read(text);
}

}  // namespace levels
