// One play of a level without a window: the board of the game, stepped frame by frame as the level scene
// steps it (with its level timer on timed levels), moved by the bot or by a recorded play.
#pragma once

#include <string>

#include "game/levels/LevelArray.h"
#include "game/levels/Levels.h"

namespace levelstool {

struct PlayResult {
    int level = 0;
    bool win = false;
    int score = 0, stars = 0;
    int moves = 0;         // moves or seconds left when the level was won, else at the end
    std::string replay;    // the packed move history
    std::string position;  // the packed last board position
    bool finished = true;  // false when the play hit the frame limit
};

struct PlayOptions {
    int fps = 60;
    // A player's time to think before each move on a timed level; the clock runs meanwhile.
    double thinkSeconds = 1.5;
};

// The bot plays level `number` from `level` with the random seed `seed`.
PlayResult playLevel(const levels::LevelArray& level, int number, int seed, const PlayOptions& options = {});

// Replays a packed move history on the catalogue's level; empty `error` on success.
PlayResult replayCode(const std::string& code, const levels::Levels& catalogue, const PlayOptions& options,
                      std::string& error);

// The result as one JSON line with level, win, score, stars, replay and position.
std::string resultJson(const PlayResult& result);

}  // namespace levelstool
