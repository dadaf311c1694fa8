// Contact sheets of the catalogue for the designer's eye: every level's opening board drawn with the game's
// baked pictures (tiles, sauce, belts, cages, portals, pieces), thirty levels to a sheet, each named with its
// number, goals and moves.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/levels/Levels.h"

namespace levelstool {

struct BoardSheetOptions {
    std::filesystem::path assets;  // the baked asset folder with items.xml
    std::filesystem::path output;  // where levels-sheet-K.png go
    int seed = 1;                  // the random pieces of every board
};

// Draws the levels in order, thirty to a sheet; returns the files written. Throws std::runtime_error
// naming what is missing when the atlas or the label font cannot be read.
std::vector<std::filesystem::path> drawBoardSheets(const levels::Levels& catalogue, const std::vector<int>& numbers,
                                                   const BoardSheetOptions& options);

}  // namespace levelstool
