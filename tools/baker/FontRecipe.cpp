/*
 * Reads the TOML text of the fonts into one FontRecipe per top-level table. FontRecipe::parse
 * walks the tables, and readRecipe fills a recipe key by key through a Reader, which checks types
 * and limits and names the font and the key in its errors. The first fault throws a BakeError, so
 * a caller gets all the recipes or none. Later code relies on what is checked here, such as at
 * least one face.
 */
#include "tools/baker/FontRecipe.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "tools/baker/BakeError.h"
#include "tools/baker/Text.h"
#include "tools/baker/Utf8.h"

namespace baker {
namespace {

constexpr int smallestSize = 8, largestSize = 256;

// Typed access to one font's table. It holds references to the table and the recipe and a view of
// the label, so all three must outlive it; the recipe serves only to name the font in errors.
class Reader {
public:
    Reader(const toml::table& table, FontRecipe& recipe, std::string_view label)
        : table_(table), recipe_(recipe), label_(label) {}

    [[noreturn]] void fail(std::string_view key, std::string_view what) const {
        throw BakeError(fmt::format("{}: {}: {} {}", label_, recipe_.label(), key, what));
    }

    // A missing key gives otherwise as it stands, without a check against the limits, so a default
    // may lie outside them. Whole numbers are accepted as well as fractions.
    double number(std::string_view key, double otherwise, double low, double high) const {
        auto node = table_[key];
        if (!node) return otherwise;
        auto value = node.value<double>();
        if (!value || *value < low || *value > high)
            fail(key, fmt::format("must be a number from {:g} to {:g}", low, high));
        return *value;
    }

    // A missing key and an empty text both give an empty string; a caller that must tell them
    // apart has to look at the table.
    std::string string(std::string_view key) const {
        auto node = table_[key];
        if (!node) return {};
        auto value = node.value<std::string>();
        if (!value) fail(key, "must be a text");
        return *value;
    }

    // A missing key gives an empty list, and the caller decides whether that is allowed. A lone
    // text in place of a list is refused.
    std::vector<std::string> strings(std::string_view key) const {
        std::vector<std::string> out;
        auto node = table_[key];
        if (!node) return out;
        const auto* array = node.as_array();
        if (!array) fail(key, "must be a list of texts");
        for (const auto& item : *array) {
            auto value = item.value<std::string>();
            if (!value) fail(key, "must be a list of texts");
            out.push_back(*value);
        }
        return out;
    }

    Colour colour(std::string_view key, std::string_view text) const {
        auto colour = Colour::parse(text);
        if (!colour) fail(key, fmt::format("has \"{}\", not a colour #rrggbb or #rrggbbaa", text));
        return *colour;
    }

    // Counts code points, not what a reader sees as one letter: a letter followed by a combining
    // accent is two and is refused.
    char32_t character(std::string_view key, std::string_view text) const {
        auto decoded = utf8::decode(text);
        if (decoded.size() != 1) fail(key, fmt::format("has \"{}\", not a single character", text));
        return decoded[0];
    }

    // "U+0400-U+045F" or "U+00B7".
    std::pair<char32_t, char32_t> range(std::string_view text) const {
        // The number must run to the end of the part: "U+04G0" stops at the G and is refused, as
        // is "U+" without a digit. Trimming allows spaces around the dash.
        auto parse = [&](std::string_view part) {
            part = text::trim(part);
            unsigned value = 0;
            if (part.size() < 3 || part.substr(0, 2) != "U+" ||
                std::from_chars(part.data() + 2, part.data() + part.size(), value, 16).ptr !=
                    part.data() + part.size()) {
                fail("ranges", fmt::format("has \"{}\", not U+XXXX or U+XXXX-U+YYYY", text));
            }
            return static_cast<char32_t>(value);
        };
        auto dash = text.find('-');
        // Without a dash, find gives npos and substr takes the whole text, so "U+00B7" becomes a
        // range whose first and last character are the same.
        auto first = parse(text.substr(0, dash));
        auto last = dash == std::string_view::npos ? first : parse(text.substr(dash + 1));
        if (last < first) fail("ranges", fmt::format("has \"{}\", which ends before it begins", text));
        return {first, last};
    }

    // Calls take for each entry of an inner table, with its key as a single character. Value
    // cannot be deduced from a lambda, so callers name it. A missing table means no calls.
    template <typename Value>
    void eachOf(std::string_view key, const std::function<void(char32_t, const Value&)>& take) const {
        auto node = table_[key];
        if (!node) return;
        const auto* inner = node.as_table();
        if (!inner) fail(key, "must be a table of characters");
        for (const auto& [from, to] : *inner) {
            auto value = to.template value<Value>();
            if (!value) fail(key, fmt::format("has a value for \"{}\" that is not a text", from.str()));
            take(character(key, from.str()), *value);
        }
    }

private:
    const toml::table& table_;
    FontRecipe& recipe_;
    std::string_view label_;
};

// Each key that readRecipe reads must stand here too, or recipes that use it are refused.
constexpr std::array<std::string_view, 16> knownKeys{
    "faces",        "size",     "fill",   "fatten",  "stroke", "min-stroke", "ink",      "shadow",
    "shadow-alpha", "tracking", "ranges", "locales", "text",   "aliases",    "pictures", "picture-size"};

FontRecipe readRecipe(std::string name, const toml::table& table, std::string_view label) {
    FontRecipe recipe;
    recipe.name = std::move(name);
    Reader read(table, recipe, label);
    // Done before anything is read, so that a misspelt key such as "min_stroke" is reported and
    // does not quietly leave the default in force.
    for (const auto& [key, value] : table) {
        if (std::find(knownKeys.begin(), knownKeys.end(), key.str()) == knownKeys.end())
            read.fail(key.str(), "is no key of a font");
    }
    recipe.faces = read.strings("faces");
    if (recipe.faces.empty()) read.fail("faces", "must name at least one outline font");
    // Zero marks a missing size. It cannot come from the file, whose sizes start at 8. Fractions
    // are cut off: 24.7 becomes 24.
    recipe.size = static_cast<int>(read.number("size", 0, smallestSize, largestSize));
    if (recipe.size == 0) read.fail("size", "is missing");
    for (const auto& text : read.strings("fill")) recipe.fill.push_back(read.colour("fill", text));
    if (recipe.fill.empty()) read.fail("fill", "must give at least one colour");
    // The table itself is asked whether the key is there, so that black stands in only for a
    // missing key and not for an empty text.
    recipe.ink = read.colour("ink", table["ink"] ? read.string("ink") : "#000000");
    recipe.fatten = read.number("fatten", 0, 0, 0.5);
    recipe.stroke = read.number("stroke", 0, 0, 1);
    recipe.minStroke = static_cast<int>(read.number("min-stroke", 0, 0, 64));
    recipe.shadow = read.number("shadow", 0, 0, 1);
    recipe.shadowAlpha = read.number("shadow-alpha", 1, 0, 1);
    recipe.tracking = read.number("tracking", 0, -0.5, 1);
    // The default comes from the recipe's own initial value, so it is kept in one place.
    recipe.pictureSize = read.number("picture-size", recipe.pictureSize, 0.1, 2);
    for (const auto& text : read.strings("ranges")) recipe.ranges.push_back(read.range(text));
    recipe.locales = read.strings("locales");
    recipe.text = utf8::decode(read.string("text"));
    // Both sides of an alias must be single characters; for a picture only the key is, and its
    // value is the id of a symbol.
    read.eachOf<std::string>(
        "aliases", [&](char32_t from, const std::string& to) { recipe.aliases[from] = read.character("aliases", to); });
    read.eachOf<std::string>("pictures", [&](char32_t c, const std::string& symbol) { recipe.pictures[c] = symbol; });
    return recipe;
}

}  // namespace

// The stroke is a share of the font size but at least minStroke pixels: 0.05 at size 24 is 1.2,
// which a minimum of 2 raises to 2, while at size 64 it is 3.2. A stroke of 0 stays 0 whatever the
// minimum.
double FontRecipe::strokePixels() const {
    if (stroke <= 0) return 0;
    return std::max<double>(stroke * size, minStroke);
}

std::vector<FontRecipe> FontRecipe::parse(std::string_view toml, std::string_view label) {
    toml::table root;
    try {
        root = toml::parse(toml, label);
    } catch (const toml::parse_error& error) {
        // Turned into a BakeError with the line of the mistake, since callers catch that type
        // alone.
        throw BakeError(fmt::format("{}:{}: {}", label, error.source().begin.line, error.description()));
    }
    std::vector<FontRecipe> recipes;
    for (const auto& [name, node] : root) {
        const auto* table = node.as_table();
        // A plain value at the top level belongs to no font and is refused by name.
        if (!table) throw BakeError(fmt::format("{}: \"{}\" is not a table of a font", label, name.str()));
        recipes.push_back(readRecipe(std::string(name.str()), *table, label));
    }
    if (recipes.empty()) throw BakeError(fmt::format("{}: no font is described", label));
    return recipes;
}

}  // namespace baker
