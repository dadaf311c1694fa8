// Test boards drawn as small text grids, turned into a level and a board, and back into text.
//
// One token a cell, separated by spaces: . gap, _ empty slot, b g o r w y colour pieces, ? a random
// piece, S K X and a colour letter shuriken, knife and bomb, P plate, H blowfish, F fish, # iron, 1 to 5
// packs. A leading c cages the piece; a trailing ~ puts one layer of sauce under it, = two layers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/board/Board.h"

namespace board::test {

struct TextLevel {
    int type = 1, colours = 5, seed = 7, moves = 20;
    std::array<Goal, 3> goals{};
    std::array<int, 3> stars{100, 200, 300};
};

// A board without a move, and its level whose seed lets a shuffle succeed.
inline const char* const stuckGrid =
    "b r g\n"
    "r g b\n"
    "g b r\n";
inline TextLevel stuckLevel() {
    TextLevel level;
    level.seed = 3;
    return level;
}

// The level array of a text board.
std::vector<int> levelOf(const std::string& grid, const TextLevel& level = {});
// The current board as text, in the same tokens (sauce and cages included).
std::string textOf(const Board& board);
int kindOf(const std::string& token);

// Records what the board tells its listener.
class Recorder : public QuietListener {
public:
    void onFloat(double, double, int points, int) override { floats.push_back(points); }
    void onMoveRecorded(const std::string& code) override { codes.push_back(code); }
    void playSound(const std::string& name) override { sounds.push_back(name); }
    void onLevelOver(bool noMoves) override {
        over = true;
        lostForNoMoves = noMoves;
    }
    void onMoveSettled() override { ++settled; }
    void onReplayEnded() override { replayEnded = true; }
    void onHintNumber(double, double, int number) override { hintNumbers.push_back(number); }
    std::vector<int> floats, hintNumbers;
    std::vector<std::string> codes, sounds;
    bool over = false, lostForNoMoves = false, replayEnded = false;
    int settled = 0;
};

// A board built from text, settled (its start resolved) unless asked not to.
struct TestBoard {
    explicit TestBoard(const std::string& grid, const TextLevel& level = {}, bool settle = true);
    // Frames at 60 per second until the board is idle or the limit is hit; the frames run.
    int settle(int limit = 5000);
    void frames(int count);
    CardPtr at(int row, int column) const { return board->items.at(row, column); }
    // Swaps the piece at (row, column) toward (dx, dy) and resolves the move.
    void swap(int row, int column, int dx, int dy);
    std::string text() const { return textOf(*board); }

    Recorder recorder;
    std::unique_ptr<Board> board;
};

}  // namespace board::test
