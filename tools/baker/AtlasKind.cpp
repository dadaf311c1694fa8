#include "tools/baker/AtlasKind.h"

#include <array>

namespace baker {
namespace {

// Pieces, windows, the theme and the friend picker are seen close up; the map and its borders are large and soft.
constexpr std::array<AtlasKind, 12> kinds{{{"items", 2},
                                           {"wins", 2},
                                           {"valentine", 2},
                                           {"invite", 2},
                                           {"menu", 1},
                                           {"border2", 1},
                                           {"border3", 1},
                                           {"border4", 1},
                                           {"border5", 1},
                                           {"border6", 1},
                                           {"border7", 1},
                                           {"loose", 1}}};

}  // namespace

std::optional<AtlasKind> atlasKind(std::string_view name) {
    for (const auto& kind : kinds) {
        if (kind.name == name) return kind;
    }
    return std::nullopt;
}

std::string knownAtlases() {
    std::string list;
    for (const auto& kind : kinds) list += (list.empty() ? "" : ", ") + std::string(kind.name);
    return list;
}

}  // namespace baker
