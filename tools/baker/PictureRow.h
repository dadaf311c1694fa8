// One row of a folder's pictures.tsv: what the game calls a picture, how big it is and which SVG draws it.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace baker {

struct PictureRow {
    std::vector<std::string> atlases;
    std::string name;
    int width = 0, height = 0;  // logical size
    std::filesystem::path source;
    std::string sourceLabel;  // "board/piece.svg", for messages
    std::string where;        // "board/pictures.tsv:12"
    std::vector<std::pair<std::string, std::string>> values;
    double scale = 0;  // 0: the atlas's own
    bool opaque = false;

    // "picture "Item1" (board/piece.svg)": how every message about this row begins.
    std::string label() const { return "picture \"" + name + "\" (" + sourceLabel + ")"; }
};

}  // namespace baker
