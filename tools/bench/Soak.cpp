/*
 * Plays seeded random moves and boosters on random levels, runs the board to rest between them and
 * compares its running counters with a fresh count of its cells. The gaps and the pieces of a
 * level are noted at its start and serve as the reference. A play that settled without the soak
 * changing the board itself can then be replayed from its history and compared. Faults are counted
 * and told to the callback; one found during play ends that level, and the soak goes on with the
 * next.
 */
#include "tools/bench/Soak.h"

#include <algorithm>
#include <deque>
#include <random>
#include <set>
#include <sstream>

#include "game/board/Board.h"
#include "game/board/CardType.h"
#include "game/board/CardUtil.h"
#include "tools/bench/RandomLevel.h"

namespace bench {

using namespace board;

namespace {

constexpr int MaxFramesPerMove = 20000;  // more than five minutes of play at 60 frames a second
constexpr int MovesPerLevel = 40;

// The last digit of a coloured piece, looking through a cage: 34 gives 4, while 20 gives 0 as if
// it had no colour. Cells outside the board also give 0, so callers may look past the edge.
int colourAt(const Board& b, int r, int c) {
    if (!b.inside(r, c)) return 0;
    const Card& card = *b.items.at(r, c);
    const int own = card.type == CardType::Caged ? card.type0 : card.type;
    return own >= 1 && own <= 59 ? own % 10 : 0;
}

// A line of three that the rules should have cleared: one with no piece that stands, untouched, where
// the level put it (the build leaves such lines, and only a move through them clears them).
bool lineLeft(const Board& b, const std::vector<const Card*>& untouched) {
    // Both tests are needed, as an original piece may have moved. The noted pointers are only
    // compared: their cards may be gone by now, so they must not be dereferenced.
    auto original = [&](int r, int c) {
        const Card* card = b.items.at(r, c).get();
        return std::find(untouched.begin(), untouched.end(), card) != untouched.end() && card->tx == c && card->ty == r;
    };
    for (int r = 0; r < b.level.height; ++r)
        for (int c = 0; c < b.level.width; ++c) {
            const int k = colourAt(b, r, c);
            if (k == 0) continue;
            // Looking right and down is enough, since a line is met at its first cell. A longer
            // line is covered by its overlapping threes: a four that begins with an original piece
            // is still reported from its second cell.
            for (const auto& [dr, dc] : {std::pair{0, 1}, {1, 0}}) {
                if (colourAt(b, r + dr, c + dc) != k || colourAt(b, r + 2 * dr, c + 2 * dc) != k) continue;
                if (!original(r, c) && !original(r + dr, c + dc) && !original(r + 2 * dr, c + 2 * dc)) return true;
            }
        }
    return false;
}

// Overlays and cage layers drawn though no piece drawn carries them, and they fly as no fragment.
std::string strayPictures(const Board& b) {
    std::set<const void*> carried;
    for (const Drawn& item : b.order.items())
        if (const CardPtr* card = std::get_if<CardPtr>(&item)) {
            carried.insert((*card)->plus.get());
            carried.insert((*card)->cageFront.get());
            carried.insert((*card)->cageBack.get());
        }
    for (const HalfPtr& half : b.halfs) carried.insert(half.get());
    int stray = 0;
    for (const Drawn& item : b.order.items()) {
        // The kinds of drawn things have different pointer types; visit reduces them to a plain
        // address that can be looked up among the carried ones.
        const void* drawn = std::visit([](const auto& p) -> const void* { return p.get(); }, item);
        // A rising heart is its own tween's, and leaves with it.
        if (!std::holds_alternative<CardPtr>(item) && !carried.count(drawn) && !b.timeline.hasOf(drawn)) ++stray;
    }
    return stray > 0 ? std::to_string(stray) + " overlays or cage layers drawn without their piece; " : "";
}

// What is wrong with a board at rest, or empty.
std::string check(const Board& b, const std::vector<int>& gaps, const std::vector<const Card*>& untouched) {
    // Findings are gathered rather than returned at the first, so one fault tells everything wrong
    // with the board. Only a cell without a card is skipped, as the tests after it read the card.
    std::ostringstream out;
    int fish = 0, fishCaged = 0, blowfish = 0, cages = 0, sauce = 0, bombs = 0;
    for (int r = 0; r < b.level.height; ++r)
        for (int c = 0; c < b.level.width; ++c) {
            const CardPtr& card = b.items.at(r, c);
            if (!card) {
                out << "no card at " << r << "," << c << "; ";
                continue;
            }
            // Row by row, the same order in which soak() fills the list.
            const bool gap = gaps[static_cast<size_t>(r * b.level.width + c)] != 0;
            // Works both ways: a gap that got a piece and a piece that became a gap are both
            // reported.
            if ((card->type == 0) != gap) out << "gap changed at " << r << "," << c << "; ";
            if (card->type < 0) out << "destroyed card left at " << r << "," << c << "; ";
            if (card->tx != c || card->ty != r) out << "card at " << r << "," << c << " thinks it is elsewhere; ";
            if (card->type > 0 && !card->restsInCell()) out << "card not at its place at " << r << "," << c << "; ";
            if (card->hold) out << "held card at " << r << "," << c << "; ";
            // The type under the cage, so a caged fish counts as a fish, as a caged fish and as a
            // cage.
            const int own = card->type == CardType::Caged ? card->type0 : card->type;
            fish += own == CardType::Fish;
            blowfish += own == CardType::Blowfish;
            cages += card->type == CardType::Caged;
            fishCaged += card->type == CardType::Caged && own == CardType::Fish;
            bombs += card->timeBomb ? 1 : 0;
            sauce += b.souses.at(r, c).has_value();
        }
    // `kept` is the counter the board maintains as it plays, `counted` the tally just made from
    // its cells.
    auto counter = [&](const char* name, int kept, int counted) {
        if (kept != counted) out << name << " " << kept << " but " << counted << " on the board; ";
    };
    counter("fishN", b.n.fishN, fish);
    counter("fishCaged", b.n.fishCaged, fishCaged);
    counter("blowFishN", b.n.blowFishN, blowfish);
    counter("cageN", b.n.cageN, cages);
    counter("sousN", b.n.sousN, sauce);
    counter("timebombN", b.n.timebombN, bombs);
    if (lineLeft(b, untouched)) out << "a line of three stands; ";
    const int cells = b.level.width * b.level.height;
    // The limits here and below are loose on purpose of catching growth, not exact sizes: a board
    // of 9 × 9 may have 121 pieces on display and 424 tweens before it is reported.
    if (static_cast<int>(b.display.size()) > cells + 40) out << b.display.size() << " pieces on display; ";
    if (const std::string stray = strayPictures(b); !stray.empty()) out << stray;
    if (b.timeline.size() > 4 * cells + 100) out << b.timeline.size() << " tweens running; ";
    if (b.halfs.size() > 400) out << b.halfs.size() << " fragments; ";
    if (!b.saws.empty() || !b.destroyed.empty() || !b.armed.empty()) out << "work left in the queues; ";
    return out.str();
}

// The play replayed from its seed and its move codes must end on the same board with the same score.
std::string replayDiffers(const levels::LevelArray& level, const Board& played) {
    std::deque<std::string> codes;
    std::string code;
    int field = 0;
    // The added separator closes the last code, which would otherwise stay in `code` and be lost.
    for (char ch : played.historyCurrent + "|") {
        if (ch != '|') {
            code += ch;
            continue;
        }
        if (field++ >= 4) codes.push_back(code);  // after level, version, engine version and seed
        code.clear();
    }
    QuietListener quiet;
    Board replay(quiet);
    // Taken from the play, since the replay has to run under the same setting to be comparable.
    replay.settings.allBottom = played.settings.allBottom;
    replay.startReplay(level, 2, played.level.seed, codes);
    // The budget grows with the play: three codes allow 5 × 20000 = 100000 frames. A replay that
    // uses it up is compared as it stands.
    for (long f = 0; f < MaxFramesPerMove * static_cast<long>(codes.size() + 2); ++f) {
        if (replay.awaitsMove()) break;
        // A play that ended may leave a replay that neither awaits a move nor waits to exit; it is
        // done once it is unlocked and no longer playing its history.
        if (replay.waitExit || (played.waitExit && !replay.locked && !replay.historyPlay)) break;
        replay.frame(1.0 / 60);
    }
    std::ostringstream out;
    if (replay.level.score != played.level.score)
        out << "the replay scores " << replay.level.score << ", the play " << played.level.score << "; ";
    // Only the card types are compared, not sauce or overlays, and the first cell that differs
    // ends the search.
    for (int r = 0; r < played.level.height; ++r)
        for (int c = 0; c < played.level.width; ++c)
            if (replay.items.at(r, c)->type != played.items.at(r, c)->type) {
                out << "the replay differs at " << r << "," << c << "; ";
                return out.str();
            }
    return out.str();
}

// The random hand that plays one level. Its draws come from one generator, so the choices repeat
// for the same seed and the same boards.
struct Player {
    explicit Player(uint32_t seed) : rng(seed) {}
    std::mt19937 rng;
    // Unlike the level maker's, it takes an n of 0 or less: it gives 0 and draws nothing.
    int upTo(int n) { return n <= 0 ? 0 : static_cast<int>(rng() % static_cast<uint32_t>(n)); }

    // One action on an idle board; false when none could be made.
    bool act(Board& b) {
        // 0 to 5 try the destroy booster and 6 to 11 the swap booster. A swap that finds no pair
        // falls through to an ordinary move, whereas a destroy without a target ends the action
        // with false.
        const int roll = upTo(100);
        if (roll < 6) return destroyBooster(b);
        if (roll < 12 && swapBooster(b)) return true;
        const auto moves = CardUtil::cardSearchMoves(b.items, b.level.width, b.level.height);
        if (moves.empty()) return false;
        const MoveVector& m = moves[static_cast<size_t>(upTo(static_cast<int>(moves.size())))];
        // m[1] holds the direction, as 100 plus it or in its last digit: 103 gives 3 and 12 gives
        // 2. It indexes `steps`, which go right, down, left, up; m[2] and m[3] are the row and
        // column of the piece.
        const int direction = m[1] >= 100 ? m[1] - 100 : m[1] % 10;
        static constexpr int steps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        const int dx = steps[direction][0], dy = steps[direction][1];
        const CardPtr mover = b.items.at(m[2], m[3]);
        // Cells are addressed row first, so dy goes with the row, but the offsets are passed x
        // first.
        b.swap.swapItems(mover, b.at(m[2] + dy, m[3] + dx), 68 * dx, 68 * dy);
        return true;
    }
    bool destroyBooster(Board& b) {
        for (int tries = 0; tries < 20; ++tries) {
            // A copy of the pointer, so the card can still be read for the second touch even if
            // the first takes it off the grid.
            const CardPtr card = b.items.at(upTo(b.level.height), upTo(b.level.width));
            if (card->type <= 0 || card->type == CardType::Placeholder || card->type == CardType::Iron) continue;
            // The booster is armed before the touches, which then make a tap on the card's own
            // position.
            b.swap.armBooster(true);
            b.swap.onTouch(card, Touch{TouchPhase::Began, card->x, card->y});
            b.swap.onTouch(card, Touch{TouchPhase::Ended, card->x, card->y});
            return true;
        }
        return false;
    }
    bool swapBooster(Board& b) {
        for (int tries = 0; tries < 20; ++tries) {
            const int r = upTo(b.level.height), c = upTo(b.level.width);
            const bool right = upTo(2) == 0;
            // The partner is the neighbour to the right or below. Only it can fall outside the
            // board, as r and c are drawn within it.
            const int r2 = r + (right ? 0 : 1), c2 = c + (right ? 1 : 0);
            if (!b.inside(r2, c2)) continue;
            // Set before checkFree is asked and left set for swapItems. A refused pair must clear
            // it, or the flag would be carried into the next action.
            b.flagSwap = true;
            if (!b.cutters.checkFree(r, c) || !b.cutters.checkFree(r2, c2)) {
                b.flagSwap = false;
                continue;
            }
            b.swap.swapItems(b.items.at(r, c), b.items.at(r2, c2), right ? 68 : 0, right ? 0 : 68);
            return true;
        }
        return false;
    }
};

}  // namespace

SoakReport soak(uint32_t seed, long moves, const std::function<void(const std::string&)>& fault, bool replays) {
    SoakReport report;
    QuietListener listener;
    while (report.moves < moves) {
        // Unsigned, so a large seed wraps round without harm to repeatability. Seed 1 plays the
        // levels 7919, 7920 and so on, and would reach the first level of seed 2 after 7919 of
        // them.
        const uint32_t levelSeed = seed * 7919u + static_cast<uint32_t>(report.levels);
        const levels::LevelArray level = randomLevel(levelSeed);
        ++report.levels;
        // Each level has its own player, so that a fault is found again from the level's seed alone.
        Player player(levelSeed);
        Board b(listener);
        b.settings.allBottom = 900;
        b.startLevel(level, 2);
        const std::vector<int> gaps = [&] {
            std::vector<int> g;
            for (int r = 0; r < b.level.height; ++r)
                for (int c = 0; c < b.level.width; ++c) g.push_back(b.items.at(r, c)->type == 0 ? 1 : 0);
            return g;
        }();
        // Taken before the first frame, while the pieces still stand where the level put them.
        std::vector<const Card*> untouched;
        for (int r = 0; r < b.level.height; ++r)
            for (int c = 0; c < b.level.width; ++c) untouched.push_back(b.items.at(r, c).get());
        auto where = [&](const std::string& what) {
            std::ostringstream out;
            out << "level seed " << levelSeed << ", move " << report.moves << ": " << what;
            ++report.faults;
            fault(out.str());
        };
        bool steered = false;                   // the soak changed the board itself: a replay cannot follow
        bool faulted = false, settled = false;  // settled: the play stopped on a board at rest
        // One round more than the moves: the last lets the fortieth action come to rest and checks
        // it, then stops. A round that takes the continue offer or finds no action is spent too.
        for (int played = 0; played <= MovesPerLevel && report.moves < moves; ++played) {
            int frames = 0;
            while (!b.awaitsMove() && !b.waitExit && !b.waitChance && frames < MaxFramesPerMove) {
                b.frame(1.0 / 60);
                ++frames;
            }
            // A few more frames let the pulses and fragments of the move run out, as on screen.
            report.frames += frames;
            report.longestMoveFrames = std::max<long>(report.longestMoveFrames, frames);
            if (frames >= MaxFramesPerMove) {
                where("the move did not come to rest");
                faulted = true;
                break;
            }
            // Looked at before check(), so a level that has ended is judged by its replay, not by
            // the rules for a board at rest.
            if (b.waitExit) {
                settled = true;
                break;
            }
            if (b.waitChance) {  // take the continue offer: five more moves
                steered = true;
                b.level.movesCounter += 5;
                b.waitChance = false;
                b.touchable = true;
                // Without a possible swap the added moves could not be used. The next round runs
                // the shuffle to rest before anything is played.
                if (!CardUtil::cardCheckMoves(b.items, b.level.width, b.level.height)) b.shuffle.autoShuffle(false);
                continue;
            }
            if (const std::string wrong = check(b, gaps, untouched); !wrong.empty()) {
                where(wrong);
                faulted = true;
                break;
            }
            if (played == MovesPerLevel) {
                settled = true;
                break;
            }
            if (b.level.timed()) {
                steered = true;
                // Takes two off the counter before each action on a timed level, stopping at 0: 1
                // becomes 0, not -1.
                b.level.movesCounter = std::max(0, b.level.movesCounter - 2);
            }
            if (player.act(b)) ++report.moves;
        }
        // A level cut short by the total number of moves is not settled, and so not replayed.
        if (replays && settled && !steered && !faulted) {
            ++report.replayed;
            if (const std::string wrong = replayDiffers(level, b); !wrong.empty()) where(wrong);
        }
    }
    return report;
}

}  // namespace bench
