#include "tools/levels/BotPlay.h"

#include <deque>

#include <nlohmann/json.hpp>

#include "game/board/Board.h"
#include "game/levels/CompressURL.h"
#include "game/levels/LevelHeader.h"
#include "game/levels/MoveHistory.h"
#include "tools/levels/Bot.h"

namespace levelstool {

using namespace board;

namespace {

constexpr int MaxFrames = 60 * 60 * 30;  // half an hour of play: far past any level's end
constexpr int ScoreLevel = 3, TutorialLevel = 0;

// The level scene's part of a play that the bot needs: the end of the level, the level timer.
class Driver : public QuietListener {
public:
    Driver(int fps) : fps_(fps), board_(*this) {
        board_.settings.offline = true;  // no continue offer: out of moves or time ends the level
        board_.settings.sound = false;
        board_.settings.replayOrPosition = true;
    }

    Board& board() { return board_; }
    bool over() const { return over_; }
    bool replayEnded() const { return replayEnded_; }

    void onLevelOver(bool) override { over_ = true; }
    void onReplayEnded() override { replayEnded_ = true; }

    // One frame: the level timer first, then the board.
    void frame() {
        Board& b = board_;
        if (b.level.timed()) timer();
        b.frame(1.0 / fps_);
        ++frames_;
        // The tea phase spends what is left: count it when the level is won.
        if (b.waitTea && leftAtWin_ < 0) leftAtWin_ = b.level.movesCounter;
    }
    int frames() const { return frames_; }

    // The win test and the stars of the end of the level.
    PlayResult result() const {
        const Board& b = board_;
        const LevelState& l = b.level;
        PlayResult r;
        r.level = l.level;
        r.score = l.score;
        r.moves = leftAtWin_ >= 0 ? leftAtWin_ : l.movesCounter;
        const int type = l.levelType;
        r.win = type == TutorialLevel || (type == 1 && l.allGoalsMet()) || (type % 10 == 4 && b.n.sousN == 0) ||
                (type % 10 == ScoreLevel && l.score >= l.orderScore) || (l.timed() && b.waitTea);
        if (b.noMoves) r.win = false;
        for (int star : l.stars) r.stars += l.score >= star;
        r.replay = levels::CompressURL::pack(b.historyCurrent);
        if (!b.historyPositions.empty()) r.position = levels::packPosition(b.historyPositions.back());
        r.finished = over_;
        return r;
    }

private:
    // A game second is `fps` frames; the clock stops in the tea phase and at zero.
    void timer() {
        Board& b = board_;
        if (b.level.movesCounter <= 0 || b.waitChance || b.waitTea || b.waitExit) return;
        if (++timeCounter_ < fps_) return;
        timeCounter_ = 0;
        --b.level.movesCounter;
        if (b.locked || b.level.movesCounter > 0) return;
        if (b.level.is(levels::LevelTypeCode::ScoreTimed) && b.level.score >= b.level.orderScore) {
            b.locked = true;
            b.goals.startTea();
        } else {
            b.timeline.after(0.01, [&b] { b.gameOver(); });
        }
    }

    int fps_;
    Board board_;
    bool over_ = false, replayEnded_ = false;
    int timeCounter_ = 0, frames_ = 0;
    int leftAtWin_ = -1;
};

void makeMove(Board& b, const BotMove& move) {
    static constexpr int dx[4] = {1, 0, -1, 0}, dy[4] = {0, 1, 0, -1};
    const int sx = dx[move.direction], sy = dy[move.direction];
    // Copies, not references into the grid that the swap rewrites.
    const CardPtr mover = b.items.at(move.row, move.column), other = b.at(move.row + sy, move.column + sx);
    b.swap.swapItems(mover, other, static_cast<int>(Size) * sx, static_cast<int>(Size) * sy);
}

}  // namespace

PlayResult playLevel(const levels::LevelArray& level, int number, int seed, const PlayOptions& options) {
    Driver driver(options.fps);
    Board& b = driver.board();
    // A level's own fixed seed wins over the one asked for, as in the game.
    const int fixed = levels::readHeader(level).seedCounter;
    b.level.seed = fixed != 0 ? fixed : seed;
    b.startLevel(level, number);
    Bot bot(static_cast<uint32_t>(seed) * 2654435761u + static_cast<uint32_t>(number));
    const int thinkFrames = static_cast<int>(options.thinkSeconds * options.fps);
    while (!driver.over() && driver.frames() < MaxFrames) {
        if (!b.awaitsMove()) {
            driver.frame();
            continue;
        }
        if (b.level.timed())
            for (int i = 0; i < thinkFrames && b.awaitsMove(); ++i) driver.frame();
        if (!b.awaitsMove()) continue;
        const auto move = bot.choose(b);
        if (!move) {
            driver.frame();  // the board shuffles by itself
            continue;
        }
        makeMove(b, *move);
        driver.frame();
    }
    return driver.result();
}

PlayResult replayCode(const std::string& code, const levels::Levels& catalogue, const PlayOptions& options,
                      std::string& error) {
    const auto history = levels::readReplayCode(code, error);
    if (!history) return {};
    const levels::LevelArray* level = catalogue.find(history->level);
    if (!level) {
        error = "no level " + std::to_string(history->level) + " in the catalogue";
        return {};
    }
    Driver driver(options.fps);
    Board& b = driver.board();
    b.startReplay(*level, history->level, history->seed,
                  std::deque<std::string>(history->codes.begin(), history->codes.end()));
    while (!driver.over() && driver.frames() < MaxFrames) {
        if (driver.replayEnded() && b.awaitsMove()) break;
        driver.frame();
    }
    PlayResult result = driver.result();
    result.finished = true;
    return result;
}

std::string resultJson(const PlayResult& r) {
    const nlohmann::json line = {{"level", r.level}, {"win", r.win},       {"score", r.score},
                                 {"stars", r.stars}, {"replay", r.replay}, {"position", r.position}};
    return line.dump();
}

}  // namespace levelstool
