/*
 * Picks a move by scoring every candidate that the board's move search returns and keeping the
 * highest. Bot::choose asks Bot::worth for each score and adds a small random amount from the
 * bot's own generator, the only state kept between calls. Bot::worth gives a swap of two specials
 * a flat value; for a line it turns the move into cells and adds up what they hold, the sauce at
 * or near them, the obstacles beside them and the special they may make.
 */
#include "tools/levels/Bot.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "game/board/Board.h"
#include "game/board/CardType.h"
#include "game/levels/LevelCodes.h"

namespace levelstool {

using namespace board;
namespace target = levels::target;

namespace {

// What a player values in a move, in points of worth.
constexpr double PerPiece = 1, LineOfFour = 6, LineOfFive = 14, SpecialPair = 40, PlatePair = 10;
// The sauce weight counts once for each layer, so a cell with two layers adds 10, more than a
// plain line of three is worth by its pieces.
constexpr double PerSauceLayer = 5, FiredSpecial = 8, GoalColour = 3, CageBroken = 4;
constexpr double NextToObstacle = 3, NextToWanted = 6, WantedSpecialMade = 10;
constexpr double TowardSauce = 3, LowerRows = 0.1, TieBreak = 0.5;

constexpr std::array<std::array<int, 2>, 4> steps{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};  // row, column by direction

struct Cell {
    int row, column;
    bool operator==(const Cell&) const = default;
};

// Entry 1 of a move holds the direction: 100 and above marks a pair of specials, so 102 is a pair
// moving left, while a line move keeps it in the last digit, so 13 moves up.
int directionOf(const MoveVector& move) {
    return move[1] >= 100 ? move[1] - 100 : move[1] % 10;
}

bool goalOpen(const LevelState& level, int type) {
    return std::any_of(level.goals.begin(), level.goals.end(),
                       [type](const Goal& goal) { return goal.type == type && goal.counter > 0; });
}

// The cells a line move takes: the mover where it lands, then the pieces it lines up with.
std::vector<Cell> matchedCells(const MoveVector& move) {
    // A mover at row 2, column 3 with direction 1 lands on (3, 3). That cell must stay first,
    // because worth treats index 0 as the mover.
    const auto [dr, dc] = steps[static_cast<size_t>(directionOf(move))];
    std::vector<Cell> cells{{move[2] + dr, move[3] + dc}};
    for (size_t i = 4; i + 1 < move.size(); i += 2) cells.push_back({move[i], move[i + 1]});
    return cells;
}

// The kind a cell shows, looking through a cage.
int ownKind(const Card& card) {
    return card.type == CardType::Caged ? card.type0 : card.type;
}

double sauceWorth(const Board& b, const std::vector<Cell>& cells) {
    double worth = 0;
    for (const Cell& cell : cells)
        if (const auto& sous = b.souses.at(cell.row, cell.column)) worth += PerSauceLayer * sous->rep;
    // With no sauce on the board there is nothing to move towards, and the search below would
    // still return 3 / 100.
    if (worth > 0 || b.n.sousN == 0) return worth;
    // No sauce under the match: moves near the sauce left open it up for the next ones.
    int nearest = 99;
    for (int r = 0; r < b.level.height; ++r)
        for (int c = 0; c < b.level.width; ++c)
            if (b.souses.at(r, c))
                for (const Cell& cell : cells)
                    nearest = std::min(nearest, std::abs(cell.row - r) + std::abs(cell.column - c));
    // Falls with the distance in steps: 1.5 for sauce next to the match, 0.75 at three steps. This
    // stays below the 5 points of a single layer under the match.
    return TowardSauce / (1 + nearest);
}

double neighbourWorth(const Board& b, const std::vector<Cell>& cells) {
    double worth = 0;
    std::vector<Cell> seen;
    for (const Cell& cell : cells)
        for (const auto& [dr, dc] : steps) {
            const Cell next{cell.row + dr, cell.column + dc};
            if (!b.inside(next.row, next.column)) continue;
            if (std::find(cells.begin(), cells.end(), next) != cells.end()) continue;
            // A cell that touches two matched cells is counted once.
            if (std::find(seen.begin(), seen.end(), next) != seen.end()) continue;
            seen.push_back(next);
            const int kind = ownKind(*b.items.at(next.row, next.column));
            if (isPack(kind)) worth += NextToObstacle;
            if (kind == CardType::Blowfish)
                worth += goalOpen(b.level, target::Blowfish) ? NextToWanted : NextToObstacle;
            if (kind == CardType::Fish) worth += goalOpen(b.level, target::Fish) ? NextToWanted : NextToObstacle;
        }
    return worth;
}

double specialGoalWorth(const LevelState& level, size_t pieces) {
    double worth = 0;
    if (pieces == 4 && (goalOpen(level, target::Shuriken) || goalOpen(level, target::Knife)))
        worth += WantedSpecialMade;
    if (pieces >= 5 && (goalOpen(level, target::Bomb) || goalOpen(level, target::Plate))) worth += WantedSpecialMade;
    return worth;
}

}  // namespace

double Bot::worth(const Board& b, const MoveVector& move) {
    if (move[1] >= 100) {
        // For a pair of specials, entries 2 and 3 locate one piece and entries 4 and 5 the other.
        const bool plate = b.items.at(move[2], move[3])->type == CardType::Plate ||
                           b.items.at(move[4], move[5])->type == CardType::Plate;
        return SpecialPair + (plate ? PlatePair : 0);
    }
    const std::vector<Cell> cells = matchedCells(move);
    const int moverKind = b.items.at(move[2], move[3])->type;
    double worth = PerPiece * static_cast<double>(cells.size());
    if (cells.size() == 4) worth += LineOfFour;
    if (cells.size() >= 5) worth += LineOfFive;
    double rows = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const Card& card = *b.items.at(cells[i].row, cells[i].column);
        // The board has not made the swap yet, so the landing cell still holds the piece that will
        // be pushed away. The mover's kind stands in for it, and the cage test below skips index 0
        // for the same reason.
        const int kind = i == 0 ? moverKind : ownKind(card);
        if (isLineOrBlast(kind)) worth += FiredSpecial;
        if (i > 0 && card.type == CardType::Caged) worth += CageBroken;
        if (b.level.orders() && goalOpen(b.level, colourOf(kind))) worth += GoalColour;
        rows += cells[i].row;
    }
    worth += sauceWorth(b, cells) + neighbourWorth(b, cells) + specialGoalWorth(b.level, cells.size());
    // Uses the average row, so long lines gain no extra: a line of three in row 5 scores 3 + 0.5.
    return worth + LowerRows * rows / static_cast<double>(cells.size());
}

std::optional<BotMove> Bot::choose(const Board& b) {
    const auto moves = CardUtil::cardSearchMoves(b.items, b.level.width, b.level.height);
    std::uniform_real_distribution<double> tie(0, TieBreak);
    const MoveVector* best = nullptr;
    double bestWorth = 0;
    for (const MoveVector& move : moves) {
        // The random part lies below 0.5, so it can also reorder moves whose worth differs by less
        // than that, such as equal lines a row apart.
        const double w = worth(b, move) + tie(rng_);
        if (!best || w > bestWorth) best = &move, bestWorth = w;
    }
    if (!best) return std::nullopt;
    return BotMove{(*best)[2], (*best)[3], directionOf(*best)};
}

}  // namespace levelstool
