/*
 * Holds the fixed table of atlases and answers lookups by name from it.
 */
#include "tools/baker/AtlasKind.h"

#include <array>

namespace baker {
namespace {

// Pieces, windows, the theme and the friend picker are seen close up; the map and its borders are large and soft.
constexpr std::array<AtlasKind, 12> kinds{{{"items", 2, "items"},
                                           {"wins", 2, "wins"},
                                           {"valentine", 2, "holydays/valentine/items"},
                                           {"invite", 2, "invite"},
                                           {"menu", 1, "menu"},
                                           {"border2", 1, "border2"},
                                           {"border3", 1, "border3"},
                                           {"border4", 1, "border4"},
                                           {"border5", 1, "border5"},
                                           {"border6", 1, "border6"},
                                           {"border7", 1, "border7"},
                                           {"loose", 1, "loose"}}};

}  // namespace

// Names must match exactly, including case. The result is a copy, but its string views point at
// literals and so stay valid for the whole run.
std::optional<AtlasKind> atlasKind(std::string_view name) {
    // The array's length must equal its number of rows: a spare element would have an empty name,
    // and an empty `name` would then match it.
    for (const auto& kind : kinds) {
        if (kind.name == name) return kind;
    }
    return std::nullopt;
}

// Joins the names in table order, as in "items, wins, valentine".
std::string knownAtlases() {
    std::string list;
    for (const auto& kind : kinds) list += (list.empty() ? "" : ", ") + std::string(kind.name);
    return list;
}

}  // namespace baker
