// The atlases the game loads, with the resolution each is baked at unless a picture says otherwise.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

struct AtlasKind {
    std::string_view name;
    double scale;
    // Where its XML and pages go in the asset folder, without extension: the game loads the theme's pieces
    // from the theme's folder under the name of the pieces atlas.
    std::string_view file;
};

// Empty for a name the game does not know.
std::optional<AtlasKind> atlasKind(std::string_view name);
std::string knownAtlases();

// Pictures of this atlas go into files of their own rather than into an atlas.
inline constexpr std::string_view looseAtlas = "loose";
// The theme's atlas: everything in `items`, with its own pictures in place of those of the same name.
inline constexpr std::string_view themeAtlas = "valentine";
inline constexpr std::string_view themeBase = "items";

}  // namespace baker
