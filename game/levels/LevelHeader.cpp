/*
 * Turns the leading integers of a level array into a LevelHeader and back. readHeader fills the
 * fields, clears half-empty goals and renames older goal codes before it returns, so its callers
 * see one form. It does not run applyLoneSauceRule; a caller that wants that rule applies it
 * afterwards.
 */
#include "game/levels/LevelHeader.h"

#include "game/levels/LevelCodes.h"

namespace levels {

namespace {
int valueAt(const LevelArray& level, size_t index) {
    return index < level.size() ? level[index] : 0;
}
}  // namespace

bool LevelHeader::timed() const {
    return isTimed(levelType);
}

LevelHeader readHeader(const LevelArray& level) {
    LevelHeader header;
    header.levelType = valueAt(level, 0);
    header.levelVersion = valueAt(level, 1);
    header.typesCounter = valueAt(level, 2);
    header.seedCounter = valueAt(level, 3);
    header.movesCounter = valueAt(level, 4);
    for (int g = 0; g < 3; ++g) header.goals[g] = {valueAt(level, 5 + 2 * g), valueAt(level, 6 + 2 * g)};
    for (int s = 0; s < 3; ++s) header.starScores[s] = valueAt(level, 11 + s);
    header.legacy = isLegacy(level);
    // The older form stores no board size, so width and height keep the struct's 9 x 9.
    if (!header.legacy) {
        header.levelWidth = valueAt(level, 14);
        header.levelHeight = valueAt(level, 15);
    }
    clearEmptyGoals(header);
    renameOlderGoals(header);
    return header;
}

void clearEmptyGoals(LevelHeader& header) {
    // The loop starts at 1, so the first goal keeps a zero count. For the others {4, 0} and {0, 7}
    // both become {0, 0}.
    for (int g = 1; g < 3; ++g) {
        Goal& goal = header.goals[g];
        if (goal.type == target::None) goal.counter = 0;
        if (goal.counter == 0) goal.type = target::None;
    }
}

void renameOlderGoals(LevelHeader& header) {
    for (Goal& goal : header.goals) {
        if (goal.type == target::OldBlowfish) goal.type = target::Blowfish;
        if (goal.type == target::OldFish) goal.type = target::Fish;
    }
}

void applyLoneSauceRule(LevelHeader& header) {
    // Run clearEmptyGoals first, or a second goal such as {4, 0} would still count as a goal here.
    const bool onlySauce = header.goals[0].type == target::Sauce && header.goals[1].type == target::None &&
                           header.goals[2].type == target::None;
    if (!onlySauce) return;
    if (header.levelType == typeCode(LevelTypeCode::Orders)) header.levelType = typeCode(LevelTypeCode::Sauce);
    if (header.levelType == typeCode(LevelTypeCode::OrdersTimed))
        header.levelType = typeCode(LevelTypeCode::SauceTimed);
}

void writeHeader(const LevelHeader& header, LevelArray& level) {
    // A longer array keeps the values after the header. It must be in the current form: the older
    // header is two values shorter, so width and height would land on its first cells.
    if (level.size() < HeaderLength) level.resize(HeaderLength);
    const int values[HeaderLength] = {
        header.levelType,        header.levelVersion,  header.typesCounter,     header.seedCounter,
        header.movesCounter,     header.goals[0].type, header.goals[0].counter, header.goals[1].type,
        header.goals[1].counter, header.goals[2].type, header.goals[2].counter, header.starScores[0],
        header.starScores[1],    header.starScores[2], header.levelWidth,       header.levelHeight};
    for (int i = 0; i < HeaderLength; ++i) level[i] = values[i];
}

}  // namespace levels
