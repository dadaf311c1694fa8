/*
 * Drives the board: frame runs a number of small steps, and each subStep fires one queued card,
 * lets cards fall, moves the saws and, once nothing moves, releases waiting bombs, then
 * switched-on specials, and at last lets settle finish the move. The rule objects hold a reference
 * to the board and work on its shared cards and queues. A game begins through startLevel,
 * startReplay or startPosition, and replayNext feeds recorded moves in while the board is at rest.
 */
#include "game/board/Board.h"

#include <cmath>

#include "game/board/CardType.h"
#include "game/board/CardUtil.h"
#include "game/levels/LevelArray.h"
#include "game/levels/LevelHeader.h"

namespace board {

// The rule objects receive the board while it is still being built, so their constructors may keep
// the reference but not use it. Without effects from the caller noEffects_ takes the calls, which
// is why the rules call effects without a test.
Board::Board(BoardListener& boardListener, BoardEffects* boardEffects)
    : listener(boardListener),
      effects(boardEffects ? *boardEffects : noEffects_),
      pieces(*this),
      goals(*this),
      builder(*this),
      snapshots(*this),
      matches(*this),
      obstacles(*this),
      cutters(*this),
      blasts(*this),
      gravity(*this),
      settle(*this),
      shuffle(*this),
      swap(*this) {}

// Runs before the members are destroyed, so nothing left on the timeline outlives the cards and
// rule objects it may refer to.
Board::~Board() {
    timeline.clear();
}

// Gives null for a cell off the board, so callers can probe neighbours without checking the edges
// first.
CardPtr Board::at(int row, int column) const {
    return items.contains(row, column) ? items.at(row, column) : nullptr;
}

void Board::show(const CardPtr& card, DrawOrder::Place place) {
    // A card already on display keeps its place; putting it again would enter it twice.
    if (!card || card->onDisplay) return;
    order.put(card, place);
}

void Board::addHalf(const HalfPtr& half, DrawOrder::Place place) {
    halfs.push_back(half);
    order.put(half, place);
}

void Board::addHalf(const HalfPtr& half, const Drawn& other, bool over) {
    halfs.push_back(half);
    if (over)
        order.putOver(half, other);
    else
        order.putUnder(half, other);
}

// Rebuilds the flat list of cards in drawing order; fragments share that order but are left out of
// the list.
void Board::refreshDisplay() {
    order.sweep();
    display.clear();
    for (const Drawn& item : order.items())
        if (const CardPtr* card = std::get_if<CardPtr>(&item)) display.push_back(*card);
}

void Board::float_(double x, double y, int points, int colourKind) {
    if (points <= 0) return;
    // Brings a kind into the range 0 to typesCounter: with five types 3 stays 3 and 23 becomes 5.
    // The added 1 also keeps the divisor above zero.
    listener.onFloat(x, y, points, colourKind % (level.typesCounter + 1));
}

void Board::sound(const std::string& name, double* last, double interval) {
    if (!settings.sound) return;
    if (last) {
        // currentTime stands still within a frame, so a second request in the same frame is 0 ms
        // after the first and is dropped.
        if (currentTime - *last <= interval) return;
        *last = currentTime;
    }
    listener.playSound(name);
}

// The rules see the time at which the frame began, since the clock moves on only at the end. Once
// the level is over (waitExit) the cards no longer step and only the fragments fly on.
void Board::frame(double seconds, double scale) {
    currentTime = clock_;
    timeScale = scale;
    frameCut = false;
    if (waitExit) {
        for (int i = 0; i < drawN; ++i)
            for (const HalfPtr& half : std::vector<HalfPtr>(halfs)) blasts.moveHalf(half, 10);
    } else {
        // Slowed, the fragments take one short step a frame; sped up, as many whole steps as the scale gives.
        const bool slowed = timeScale < 1;
        // With drawN 2, a scale of 2.5 gives 4 steps of dt 1, while a scale of 0.5 gives a single
        // step of dt 0.5.
        const int steps = slowed ? 1 : drawN * static_cast<int>(timeScale);
        const double dt = slowed ? timeScale : 1;
        for (int i = 0; i < steps; ++i)
            for (const HalfPtr& half : std::vector<HalfPtr>(halfs)) blasts.moveHalf(half, dt);
        if (locked) {
            // waitExit is tested before each step because a step can end the level.
            for (int i = 0; i < steps && !waitExit; ++i)
                if (!subStep(dt)) break;
        } else if (!waitTea && !waitChance && !historyPlay) {
            // Idle time is counted by drawN and not by steps, so speeding the game up does not
            // bring it on sooner. It stands still during a replay.
            for (int i = 0; i < drawN; ++i) shuffle.countIdle();
        }
    }
    // Animations follow the scaled time, but the clock below adds real milliseconds, so the gaps
    // between sounds do not change with the speed.
    timeline.advance(seconds * timeScale);
    refreshDisplay();
    clock_ += seconds * 1000;
}

namespace {

enum class Fire { None, Shuriken, Knife, Bomb, Plate, Fish, Pack };

// The bounds are exclusive: 23 is a shuriken, while 20 and 30 fire nothing.
Fire fireOf(int kind) {
    if (kind > 20 && kind < 30) return Fire::Shuriken;
    if (kind > 30 && kind < 40) return Fire::Knife;
    if (kind > 40 && kind < 50) return Fire::Bomb;
    if (kind == CardType::Plate) return Fire::Plate;
    if (kind == CardType::Fish) return Fire::Fish;
    if (kind == 91) return Fire::Pack;
    return Fire::None;
}

}  // namespace

// Fires at most one card of the destroyed queue, then looks whether the board has come to rest.
// False tells frame to take no more steps this time.
bool Board::subStep(double dt) {
    // Counts in tenths of a step, cut to a whole number: dt 1 adds 10, dt 0.25 adds 2.
    currentStep += static_cast<int>(10 * dt);
    random.wrapAtStep();
    if (!destroyed.empty()) {
        CardPtr card = destroyed.front();
        destroyed.pop_front();
        // Goes by type0, while the bomb and fish cases test type separately to see whether the
        // card is still in play.
        switch (fireOf(card->type0)) {
            case Fire::Shuriken:
            case Fire::Knife: {
                const bool shuriken = fireOf(card->type0) == Fire::Shuriken;
                matches.dropIt(card);
                pieces.destroy(card, false);
                // A special that faded out while it waited is shown again: it still flies.
                if (!card->onDisplay) {
                    card->alpha = 1;
                    card->angle = 0;
                }
                cutters.runSaw(card, shuriken ? 1 : 0, shuriken ? 0 : -1);
                break;
            }
            case Fire::Bomb:
                // A bomb comes through here twice. The first visit arms it; the second fires it,
                // provided currentNoDown has moved on since.
                if (!card->armed)
                    blasts.firstBlast(card);
                else if (card->type > 0 && card->armedDown != currentNoDown) {
                    matches.dropIt(card, true);
                    blasts.runBomb(card, true);
                }
                break;
            case Fire::Plate: blasts.destroyMagic(card); break;
            case Fire::Fish:
                // Fish queued by a bitten plate: cleared without score, but counted as destroyed fish.
                if (card->type > 0) {
                    matches.dropIt(card);
                    pieces.destroy(card, true);
                    obstacles.destroyFish();
                }
                break;
            case Fire::Pack:
                matches.dropIt(card);
                createLinks();
                break;
            case Fire::None: break;
        }
    }
    // The board counts as still only if nothing is queued, and the falling and the saws below can
    // still withdraw that.
    noDown = destroyed.empty();
    if (!gravity.scan(dt)) return false;
    if (!saws.empty()) {
        // A copy, since a saw that finishes may leave the list during the loop.
        for (const CardPtr& saw : std::vector<CardPtr>(saws)) cutters.moveSaw(saw, dt);
        noDown = false;
    }
    if (noDown) {
        if (!armed.empty()) {
            // All armed bombs are queued together and go before the activated specials. Raising
            // currentNoDown is what lets them fire, as their armedDown no longer equals it.
            for (const CardPtr& bomb : armed) destroyed.push_back(bomb);
            armed.clear();
            ++currentNoDown;
            noDown = false;
        } else {
            // Skips entries cleared in the meantime and releases only the first one still in play,
            // so the board settles between one special and the next.
            while (!activated.empty()) {
                CardPtr next = activated.front();
                activated.pop_front();
                if (next->type > 0) {
                    destroyed.clear();
                    destroyed.push_back(next);
                    ++currentNoDown;
                    noDown = false;
                    break;
                }
            }
        }
    }
    if (noDown && saws.empty() && destroyed.empty()) return settle.step();
    return true;
}

// The order matters: the header fills level first, the cards are laid next, and applyStartRules
// comes after them because a sauce goal is taken from n.sousN. A replay's seed must be set before
// this call.
void Board::startLevel(const std::vector<int>& array, int levelNumber) {
    const levels::LevelHeader header = levels::readHeader(array);
    level.level = levelNumber;
    level.levelType = header.levelType;
    level.levelVersion = header.levelVersion;
    level.typesCounter = header.typesCounter;
    level.seedCounter = header.seedCounter;
    level.movesCounter = header.movesCounter;
    for (size_t i = 0; i < 3; ++i) level.goals[i] = Goal{header.goals[i].type, header.goals[i].counter};
    level.stars = header.starScores;
    level.width = header.levelWidth;
    level.height = header.levelHeight;
    builder.initCards(array, static_cast<size_t>(levels::cellStart(array)));
    historyCurrent = historyHeader(levelNumber);
    historyPositions.push_back(snapshots.getPosition());
    applyStartRules();
    builder.initShowCards();
    hintCounter = 0;
    if (levelNumber != 1) {
        // Locked, the board is stepped by frame until its start has resolved; level 1 starts
        // unlocked.
        locked = true;
        if (n.conveyerN > 0) waitConveyer = true;
    }
}

void Board::startReplay(const std::vector<int>& array, int levelNumber, int seed, std::deque<std::string> codes) {
    settings.replayOrPosition = true;
    level.seed = seed;
    startLevel(array, levelNumber);
    historyPlay = std::move(codes);
    touchable = false;
    // A replayed move waits for the start to resolve, as the player had to.
    if (!locked) replayNext();
}

// Refuses a snapshot that is too short or has sides outside 1 to 9, before anything on the board
// changes. A 9 by 9 board needs the header and 81 cells.
bool Board::startPosition(const std::vector<int>& snapshot, int levelNumber) {
    constexpr size_t header = Snapshots::HeaderLength;
    if (snapshot.size() < header) return false;
    const int w = snapshot[17], h = snapshot[18];
    if (w < 1 || w > 9 || h < 1 || h > 9 || snapshot.size() < header + static_cast<size_t>(w * h)) return false;
    settings.replayOrPosition = true;
    level.level = levelNumber;
    level.levelVersion = snapshot[3];
    // The given snapshot becomes entry 0, because restorePosition reads by index; a fresh one is
    // then appended.
    historyPositions = {snapshot};
    snapshots.restorePosition(0);
    historyCurrent = historyHeader(levelNumber);
    historyPositions.push_back(snapshots.getPosition());
    if (level.scoreLevel()) level.orderScore = level.goals[0].counter;
    hintCounter = 0;
    return true;
}

// The rule works on a LevelHeader, so type and goals are copied into one and only the type is
// taken back. That must happen before the tests below, which go by the level's type.
void Board::applyStartRules() {
    levels::LevelHeader played;
    played.levelType = level.levelType;
    for (size_t i = 0; i < played.goals.size(); ++i) played.goals[i] = {level.goals[i].type, level.goals[i].counter};
    levels::applyLoneSauceRule(played);
    level.levelType = played.levelType;
    if (level.sauceLevel()) level.goals[0].counter = n.sousN;
    if (level.scoreLevel()) level.orderScore = level.goals[0].counter;
    if (level.timed() && level.goals[0].type != 0) plusCounter = 4;
}

// Level 12, version 3, engine 1 and seed 77 give "12|3|1|77"; moves are appended to it, each after
// another bar.
std::string Board::historyHeader(int levelNumber) const {
    return std::to_string(levelNumber) + "|" + std::to_string(level.levelVersion) + "|" +
           std::to_string(level.versionEngine) + "|" + std::to_string(level.seed);
}

// Reports the end once; later calls return at the flag.
void Board::gameOver() {
    if (waitExit) return;
    waitExit = true;
    locked = false;
    listener.onLevelOver(noMoves);
}

void Board::endReplay() {
    // Cleared first, so that the board no longer counts as replaying when the listener and the
    // checks below run.
    historyPlay.reset();
    hintCounter = 0;
    listener.onReplayEnded();
    // The checks that the replay's ends of move skipped: spent moves or time end the level as in play.
    if (settle.outOfMovesOrTime() || waitExit || waitChance || waitTea) return;
    touchable = true;
    if (!CardUtil::cardCheckMoves(items, level.width, level.height)) shuffle.autoShuffle(true);
}

void Board::replayNext() {
    if (!historyPlay || waitExit) return;
    if (locked || swapping) return;  // never while the board resolves
    if (historyPlay->empty()) return endReplay();
    // A copy, because pop_front destroys the string in the queue.
    const std::string code = historyPlay->front();
    historyPlay->pop_front();
    if (code == "0") {
        // One shuffle call wrote a try per code: replay them as one call of as many tries.
        int tries = 1;
        while (!historyPlay->empty() && historyPlay->front() == "0") historyPlay->pop_front(), ++tries;
        shuffle.autoShuffle(false, tries);
        locked = true;
        return;
    }
    // A code that does not fit the board ends the replay there and hands the board to the player.
    int h = 0;
    for (char ch : code) {
        // Testing the size before multiplying keeps h at 1000009 at most, well inside an int.
        if (ch < '0' || ch > '9' || h > 100000) return endReplay();
        h = h * 10 + (ch - '0');
    }
    // Reads the number from the right: row, column, action, and a leading digit for a booster. 234
    // is row 4, column 3, action 2, a swap to the left; 1234 is the same swap made with a booster.
    const int row = h % 10, column = (h / 10) % 10;
    int rest = h / 100;
    const bool booster = rest >= 10;
    rest %= 10;
    const CardPtr card = at(row, column);
    if (!card || card->type <= 0) return endReplay();
    // Right, down, left, up; actions 3 and 4 both mean up.
    static constexpr int steps[5][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {0, -1}};
    if (rest <= 4) {
        flagSwap = flagSwap || booster;
        const int dx = steps[rest][0], dy = steps[rest][1];
        swap.swapItems(card, at(row + dy, column + dx), static_cast<int>(Size) * dx, static_cast<int>(Size) * dy);
        // The swap did not start: the history no longer fits the board.
        if (!swapping && !locked && historyPlay) endReplay();
    } else if (rest == 9 && card->type != CardType::Placeholder && card->type != CardType::Iron) {
        // Action 9 destroys the card with a booster, which costs a move where moves are counted.
        // The code goes back into the history here.
        swap.boosterDestroyEnd(card);
        if (level.countsMoves() && level.movesCounter > 0) {
            --level.movesCounter;
            listener.onMovesChanged(false);
        }
        historyCurrent += "|" + code;
    } else {
        endReplay();
    }
}

// Offers the move with the most entries, and the first found among equals: sizes 3, 5, 5 give the
// second. Without a move there is no hint.
std::optional<std::vector<int>> Board::hintedMove() const {
    const auto moves = CardUtil::cardSearchMoves(items, level.width, level.height);
    if (moves.empty()) return std::nullopt;
    size_t best = 0;
    for (size_t i = 1; i < moves.size(); ++i)
        if (moves[i].size() > moves[best].size()) best = i;
    return moves[best];
}

}  // namespace board
