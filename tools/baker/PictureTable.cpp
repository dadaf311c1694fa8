/*
 * Turns the tables into checked rows and stops with a BakeError at the first fault. readAll finds
 * the folders and joins their rows, read loads one table, and parse walks its lines: the first
 * that is neither blank nor a comment becomes the column index, and the later ones are cut into
 * cells looked up by column name, so columns may stand in a different order from table to table.
 */
#include "tools/baker/PictureTable.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "tools/baker/AtlasKind.h"
#include "tools/baker/BakeError.h"
#include "tools/baker/Files.h"
#include "tools/baker/Text.h"

namespace baker {
namespace {

constexpr std::string_view tableFile = "pictures.tsv";
// The "values" column is also read but may be absent, which counts as a row without values.
constexpr std::array<std::string_view, 5> requiredColumns{"atlas", "name", "width", "height", "source"};

struct Columns {
    std::map<std::string, std::size_t, std::less<>> index;

    // An unknown column and a row that ends early both give an empty string, so trailing cells may
    // be left out; the callers decide whether empty is an error.
    std::string get(const std::vector<std::string>& cells, std::string_view column) const {
        auto found = index.find(column);
        if (found == index.end() || found->second >= cells.size()) return {};
        return std::string(text::trim(cells[found->second]));
    }
};

// Reads the two values the baker itself obeys; the others are only put in place of {{key}}.
void applyOwnValue(PictureRow& row, const std::string& key, const std::string& value, const std::string& where) {
    if (key == "@scale") {
        // Zero is refused because a row's scale of 0 already means that the atlas decides.
        if (!text::toDouble(value, row.scale) || row.scale <= 0 || row.scale > 8) {
            throw BakeError(fmt::format("{}: {} has @scale \"{}\", not a number from 0 to 8", where, row.name, value));
        }
    } else if (key == "@opaque") {
        // Only exactly "1" turns this on; other text, such as "true" or " 1", leaves the picture
        // not opaque without an error.
        row.opaque = value == "1";
    }
}

// Cuts a cell such as "fill=red; text = a=b" at the semicolons, then each part at its first "=":
// the second part gives the key "text" and the value " a=b". Keys are trimmed but values keep
// their spaces, and a value cannot contain a semicolon.
void parseValues(PictureRow& row, const std::string& cell) {
    if (cell.empty()) return;
    for (const auto& pair : text::split(cell, ';')) {
        if (text::trim(pair).empty()) continue;
        auto equals = pair.find('=');
        if (equals == std::string::npos) {
            throw BakeError(fmt::format("{}: {} has the value \"{}\" without \"=\"", row.where, row.name, pair));
        }
        std::string key(text::trim(std::string_view(pair).substr(0, equals)));
        std::string value = pair.substr(equals + 1);
        applyOwnValue(row, key, value, row.where);
        // The baker's own keys are stored too, so they reach the substitution like the others.
        row.values.emplace_back(std::move(key), std::move(value));
    }
}

int parseSize(const std::string& cell, std::string_view what, const PictureRow& row) {
    int size = 0;
    if (!text::toInt(cell, size) || size <= 0) {
        throw BakeError(
            fmt::format("{}: {} has {} \"{}\", not a whole number above 0", row.where, row.name, what, cell));
    }
    return size;
}

Columns readHeader(std::string_view line, const std::string& where) {
    Columns columns;
    auto cells = text::split(line, '\t');
    // emplace keeps the first of two columns with the same name; the later one is ignored.
    for (std::size_t i = 0; i < cells.size(); ++i) columns.index.emplace(std::string(text::trim(cells[i])), i);
    for (auto required : requiredColumns) {
        if (!columns.index.contains(required)) {
            throw BakeError(fmt::format("{}: the header has no column \"{}\"", where, required));
        }
    }
    return columns;
}

}  // namespace

std::vector<PictureRow> PictureTable::parse(std::string_view text, const std::filesystem::path& folder) {
    auto folderName = folder.filename().string();
    auto lines = text::split(text, '\n');
    std::vector<PictureRow> rows;
    std::optional<Columns> columns;
    // Blank lines and comments are counted too, so the number in a message is the line's number in
    // the file.
    for (std::size_t number = 1; number <= lines.size(); ++number) {
        const auto& line = lines[number - 1];
        auto where = fmt::format("{}/{}:{}", folderName, tableFile, number);
        if (text::trim(line).empty() || text::trim(line).front() == '#') continue;
        if (!columns) {
            columns = readHeader(line, where);
            continue;
        }
        auto cells = text::split(line, '\t');
        PictureRow row;
        // Place and name are set first because the messages of parseSize and parseValues take them
        // from the row.
        row.where = where;
        row.name = columns->get(cells, "name");
        if (row.name.empty()) throw BakeError(where + ": a row without a name");
        // One row can go into several atlases, as "board, menu" does; an unknown name stops the
        // bake instead of dropping the picture.
        for (const auto& atlas : text::split(columns->get(cells, "atlas"), ',')) {
            std::string name(text::trim(atlas));
            if (!atlasKind(name)) {
                throw BakeError(fmt::format("{}: {} is in the unknown atlas \"{}\" (known: {})", where, row.name, name,
                                            knownAtlases()));
            }
            row.atlases.push_back(name);
        }
        row.width = parseSize(columns->get(cells, "width"), "width", row);
        row.height = parseSize(columns->get(cells, "height"), "height", row);
        auto source = columns->get(cells, "source");
        if (source.empty()) throw BakeError(fmt::format("{}: {} names no source", where, row.name));
        row.source = folder / source;
        row.sourceLabel = folderName + "/" + source;
        parseValues(row, columns->get(cells, "values"));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<PictureRow> PictureTable::read(const std::filesystem::path& folder) {
    auto text = readFile(folder / tableFile);
    if (!text) throw BakeError(fmt::format("{}/{}: cannot be read", folder.filename().string(), tableFile));
    return parse(*text, folder);
}

std::vector<PictureRow> PictureTable::readAll(const std::filesystem::path& picturesRoot) {
    std::vector<std::filesystem::path> folders;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(picturesRoot, error)) {
        // A folder without a table is passed over, so one that only holds shared material needs no
        // empty table.
        if (entry.is_directory() && std::filesystem::exists(entry.path() / tableFile)) folders.push_back(entry.path());
    }
    // With an error code given, a root that cannot be opened yields an empty loop instead of an
    // exception, and is reported here.
    if (error) throw BakeError(picturesRoot.string() + ": " + error.message());
    // Directory iteration has no fixed order; sorting gives the same row order from one machine to
    // the next.
    std::sort(folders.begin(), folders.end());
    std::vector<PictureRow> rows;
    for (const auto& folder : folders) {
        auto more = read(folder);
        rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return rows;
}

}  // namespace baker
