/*
 * Turns the tab-separated text of map stops into a fixed array of slots and refuses the whole
 * table at the first fault. Each line is cut into cells, read as numbers, checked for its place in
 * the order and then for its position on the page and its tilt. The built-in table takes the same
 * path once and is then shared by its callers.
 */
#include "game/map/SlotTable.h"

#include <array>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/Numbers.h"

extern const std::string_view stopsTsv;

namespace map {

namespace {

// The columns in the order of the file.
constexpr std::array<std::string_view, 12> columns = {"slot",    "road_x",  "road_y",  "icon_x",
                                                      "icon_y",  "ring_x",  "ring_y",  "stars_x",
                                                      "stars_y", "label_x", "label_y", "label_turn"};
// The label tilts that the page layout allows.
constexpr float minTurn = -0.18f, maxTurn = 0.21f;
// Points may stand a little beyond the page, never far.
constexpr float pageWidth = 2048, pageHeight = 1024, margin = 100;

// Keeps empty cells, so a missing value doesn't shift the columns: two tabs in a row give an empty
// cell, and a trailing tab gives an empty last one. The cells are views into the line and own no
// text.
std::vector<std::string_view> split(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return cells;
        start = tab + 1;
    }
}

// The web build's standard library reads no real numbers with from_chars; the engine's reader serves both.
bool number(std::string_view cell, float& out) {
    return engine::parseFloat(cell, out);
}

// Accepts x from -100 to 2148 and y from -100 to 1124, limits included.
bool onPage(engine::Point p) {
    return p.x >= -margin && p.x <= pageWidth + margin && p.y >= -margin && p.y <= pageHeight + margin;
}

}  // namespace

std::optional<SlotTable> SlotTable::parse(std::string_view text, std::string& error) {
    SlotTable table;
    int line = 0, row = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a newline ends at the end of the text; start then lies one past it
        // and the loop stops.
        if (end == std::string_view::npos) end = text.size();
        std::string_view content = text.substr(start, end - start);
        start = end + 1;
        // Blank lines count too, so an error names the true line of the file. It also means that
        // the header has to be the very first line.
        ++line;
        // With Windows line endings the carriage return would otherwise stick to the last cell and
        // spoil the match with label_turn.
        if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
        if (content.empty()) continue;
        const auto cells = split(content);
        if (cells.size() != columns.size()) {
            error = fmt::format("line {}: {} columns, expected {}", line, cells.size(), columns.size());
            return std::nullopt;
        }
        if (line == 1) {
            for (size_t i = 0; i < columns.size(); ++i) {
                if (cells[i] != columns[i]) {
                    error = fmt::format("line 1: column {} is \"{}\", expected \"{}\"", i + 1, cells[i], columns[i]);
                    return std::nullopt;
                }
            }
            continue;
        }
        std::array<float, columns.size()> v{};
        for (size_t i = 0; i < columns.size(); ++i) {
            if (!number(cells[i], v[i])) {
                error = fmt::format("line {}: {} \"{}\" is no number", line, columns[i], cells[i]);
                return std::nullopt;
            }
        }
        // The first column must repeat the row's index, so a missing, doubled or swapped row shows
        // at once: 0, 1, 3 fails at 3, where 2 belongs. The bound check also keeps a surplus row
        // from indexing past the array below.
        if (row >= slots || v[0] != static_cast<float>(row)) {
            error = fmt::format("line {}: slot {} where slot {} belongs", line, cells[0], row);
            return std::nullopt;
        }
        Slot& slot = table.slots_[static_cast<size_t>(row)];
        slot = {{v[1], v[2]}, {v[3], v[4]}, {v[5], v[6]}, {v[7], v[8]}, {v[9], v[10]}, v[11]};
        if (!onPage(slot.road) || !onPage(slot.icon) || !onPage(slot.ring) || !onPage(slot.stars) ||
            !onPage(slot.label)) {
            error = fmt::format("line {}: a point of slot {} lies far off the page", line, row);
            return std::nullopt;
        }
        // The allowance of 0.0001 keeps rounding from rejecting a tilt that sits on a limit.
        if (slot.labelTurn < minTurn - 1e-4f || slot.labelTurn > maxTurn + 1e-4f) {
            error = fmt::format("line {}: label_turn {} outside {} to {}", line, cells[11], minTurn, maxTurn);
            return std::nullopt;
        }
        ++row;
    }
    if (line == 0) {
        error = "the table is empty";
        return std::nullopt;
    }
    // Surplus rows were refused inside the loop, so this catches a table that is too short,
    // including a header alone.
    if (row != slots) {
        error = fmt::format("{} slots, expected {}", row, slots);
        return std::nullopt;
    }
    return table;
}

const SlotTable& SlotTable::builtIn() {
    // A local static is initialised once, even with several threads calling. If the parse throws,
    // it stays uninitialised and the next call tries again.
    static const SlotTable table = [] {
        std::string error;
        auto parsed = parse(stopsTsv, error);
        if (!parsed) throw std::logic_error("assets/pictures/map/stops.tsv: " + error);
        return *parsed;
    }();
    return table;
}

}  // namespace map
