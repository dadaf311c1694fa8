/*
 * Joins header, width, height, cells and blocks into one level array, with the cells from index 16
 * on.
 */
#include "EditedLevel.h"

levels::LevelArray EditedLevel::make(std::vector<int> header, int width, int height, std::vector<int> cells,
                                     std::vector<int> blocks) {
    header.resize(14);
    levels::LevelArray level(header.begin(), header.end());
    level.push_back(width);
    level.push_back(height);
    // Missing cells become 1, so {} fills the board.
    cells.resize(static_cast<size_t>(width * height), 1);
    level.insert(level.end(), cells.begin(), cells.end());
    level.insert(level.end(), blocks.begin(), blocks.end());
    return level;
}
