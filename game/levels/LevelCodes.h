// The code sets of a level array: level types, goal targets, cell codes and block tags, with their tests.
#pragma once

namespace levels {

// What a level asks of the player; codes from 11 to 19 count seconds instead of moves.
enum class LevelTypeCode : int {
    Tutorial = 0,
    Orders = 1,
    Score = 3,
    Sauce = 4,
    OrdersTimed = 11,
    ScoreTimed = 13,
    SauceTimed = 14,
};

// The number a level array stores for a type.
constexpr int typeCode(LevelTypeCode type) {
    return static_cast<int>(type);
}
// A timed type's code is its moves type's code and ten; the codes up to 9 count moves.
constexpr int timedOffset = typeCode(LevelTypeCode::OrdersTimed) - typeCode(LevelTypeCode::Orders);
static_assert(typeCode(LevelTypeCode::ScoreTimed) - typeCode(LevelTypeCode::Score) == timedOffset);
static_assert(typeCode(LevelTypeCode::SauceTimed) - typeCode(LevelTypeCode::Sauce) == timedOffset);

constexpr bool countsMoves(int levelType) {
    return levelType < timedOffset;
}
constexpr bool isTimed(int levelType) {
    return levelType > timedOffset && levelType < 2 * timedOffset;
}
// The type's code, and its timed twin's.
constexpr bool isType(int levelType, LevelTypeCode moves) {
    return levelType == typeCode(moves) || levelType == typeCode(moves) + timedOffset;
}
constexpr bool isOrders(int levelType) {
    return isType(levelType, LevelTypeCode::Orders);
}
constexpr bool isScoreLevel(int levelType) {
    return isType(levelType, LevelTypeCode::Score);
}
constexpr bool isSauceLevel(int levelType) {
    return isType(levelType, LevelTypeCode::Sauce);
}

// What a goal counts.
namespace target {
constexpr int None = 0;
constexpr int FirstColour = 1, LastColour = 6;
constexpr int OldFish = 17, OldBlowfish = 18;
constexpr int Sauce = 19, ReachScore = 20;
constexpr int Shuriken = 21, Knife = 31, Bomb = 41, Plate = 61;
constexpr int Blowfish = 71, Fish = 73;
constexpr int Iron = 99;  // with packs 91 to 94: offered by the editor, never counted in play
constexpr bool isColour(int code) {
    return code >= FirstColour && code <= LastColour;
}
// The special a code 21-29, 31-39 or 41-49 counts (its tens), or the code itself.
constexpr int family(int code) {
    return code > 20 && code < 50 ? code / 10 * 10 + 1 : code;
}
}  // namespace target

// What one cell of the board starts with.
namespace cell {
constexpr int Gap = 0;
constexpr int RandomPiece = 9;
constexpr int Plate = 61, Blowfish = 71, Fish = 73;
constexpr int Placeholder = 90;
constexpr int FirstPack = 91, LastPack = 95;
constexpr int Iron = 99;
constexpr int SauceOffset = 100;  // 101 to 199: the cell of code - 100 with one layer of sauce under it
constexpr bool hasSauce(int code) {
    return code > 100 && code < 200;
}
constexpr int withoutSauce(int code) {
    return hasSauce(code) ? code - SauceOffset : code;
}
}  // namespace cell

// The tags of the blocks that follow the cells.
enum class LevelBlockTag : int {
    Sous1 = 1,
    Sous2 = 2,
    Timebomb = 3,
    Plus = 4,
    Cage = 5,
    Portal = 6,
    Conveyer = 7,
    Sous = 19,
    Fall = 101,
};

}  // namespace levels
