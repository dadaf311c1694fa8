/*
 * Turns the edited fields and the board back into the level array. The header is normalised on a
 * copy, the array is cut down to header and cells, and the blocks collected from the board are
 * appended behind them. The cells themselves are not written here, so they must already be up to
 * date in the array. Saving also changes its sources: the goals shown in the fields and the
 * board's counts of sauce, cages and portals are brought in line with what was written.
 */
#include "game/editor/EditorSave.h"

#include "game/levels/LevelBody.h"
#include "game/levels/LevelCodes.h"
#include "game/levels/SavedGoals.h"
#include "platform/Log.h"

namespace editor {

namespace {

using levels::BlockEntry;
using levels::LevelBlock;
using levels::LevelBlockTag;

// Handed to appendBody() with the blocks, because collect() yields them in the order in which
// their tags first turned up on the board.
constexpr LevelBlockTag blockOrder[] = {
    LevelBlockTag::Sous1,    LevelBlockTag::Sous2, LevelBlockTag::Conveyer, LevelBlockTag::Plus,
    LevelBlockTag::Timebomb, LevelBlockTag::Cage,  LevelBlockTag::Portal,   LevelBlockTag::Fall,
};

// Fills the values from the front and leaves the rest at their defaults. The list must fit into
// BlockEntry; the longest one used here has six values.
BlockEntry entry(std::initializer_list<int> values) {
    BlockEntry e;
    size_t i = 0;
    for (const int v : values) e.values[i++] = v;
    return e;
}

class Blocks {
public:
    explicit Blocks(EditorBoard& board) : board_(board) {}

    std::vector<LevelBlock> collect() {
        scanCells();
        belts();
        portals();
        fall();
        // The blocks are moved out, so one Blocks object serves for a single collect().
        return std::move(blocks_);
    }

private:
    // Finds the tag's block or adds an empty one. The reference holds only until another tag adds
    // a block, as the vector may then move its elements; callers use it at once.
    std::vector<BlockEntry>& block(LevelBlockTag tag) {
        for (LevelBlock& b : blocks_) {
            if (b.tag == tag) return b.entries;
        }
        blocks_.push_back(LevelBlock{tag, {}});
        return blocks_.back().entries;
    }
    // The bounds are tested first, so code() is not asked about a cell off the board.
    bool onGap(Cell c) const { return !board_.inside(c) || board_.code(c) == levels::cell::Gap; }

    void scanCells() {
        int sauce = 0, cages = 0;
        // Read before the scan, since the counts are overwritten after it. A count of 0 keeps that
        // kind out of the save even if cells hold it; a count of 5 with three sauce cells found
        // becomes 3.
        const bool writeSauce = board_.sousN > 0, writeCages = board_.cageN > 0;
        for (int r = 0; r < board_.height(); ++r) {
            for (int c = 0; c < board_.width(); ++c) {
                const EditorCell& cell = board_.at({r, c});
                if (cell.sauce && writeSauce) {
                    block(cell.sauce->rep == 1 ? LevelBlockTag::Sous1 : LevelBlockTag::Sous2).push_back(entry({r, c}));
                    ++sauce;
                }
                const board::Card& piece = *cell.piece;
                // A piece that is both a bomb and a plus is written as a bomb only.
                if (piece.timeBomb) {
                    block(LevelBlockTag::Timebomb).push_back(entry({piece.plusTimerN, r, c}));
                } else if (piece.plus) {
                    block(LevelBlockTag::Plus).push_back(entry({r, c}));
                }
                if (cell.cage && writeCages) {
                    block(LevelBlockTag::Cage).push_back(entry({r, c}));
                    ++cages;
                }
            }
        }
        if (writeSauce) board_.sousN = sauce;
        if (writeCages) {
            block(LevelBlockTag::Cage);  // written with its count even when none is left
            board_.cageN = cages;
        }
    }

    void belts() {
        for (const board::ConveyerPtr& belt : board_.belts().list()) {
            if (!onGap({belt->ty, belt->tx}))
                block(LevelBlockTag::Conveyer).push_back(entry({belt->direction, belt->ty, belt->tx}));
        }
    }

    // Walks the entrances only, so a pair is written once: row, column and direction of the
    // entrance, then the same for its exit. Pairs without an exit, or with either end on a gap,
    // are left out and not counted.
    void portals() {
        Portals& portals = board_.portals();
        if (portals.portalN <= 0) return;
        int pairs = 0;
        for (int r = 0; r < board_.height(); ++r) {
            for (int c = 0; c < board_.width(); ++c) {
                const auto& entrance = portals.entranceAt({r, c});
                if (!entrance || !entrance->exit || onGap({r, c}) || onGap(entrance->exit->cell)) continue;
                const PortalEnd& exit = *entrance->exit;
                block(LevelBlockTag::Portal)
                    .push_back(entry({r, c, entrance->at.direction, exit.cell.row, exit.cell.column, exit.direction}));
                ++pairs;
            }
        }
        portals.portalN = pairs;
    }

    void fall() {
        for (const BlockEntry& rule : board_.fallArr) block(LevelBlockTag::Fall).push_back(rule);
    }

    EditorBoard& board_;
    std::vector<LevelBlock> blocks_;
};

}  // namespace

bool saveMission(LevelFields& fields, EditorBoard& board, levels::LevelArray& array) {
    // A copy, because without a goal left the fields keep their level type and the array its old
    // header; the normalised goals are taken over in both cases.
    levels::LevelHeader header = fields.header;
    const bool goalsLeft = levels::normaliseGoals(header);
    // The editor goes on showing a score level's goal 1 as the score goal.
    fields.header.goals = header.goals;
    if (levels::isScoreLevel(header.levelType)) fields.header.goals[0].type = levels::target::ReachScore;
    // A goal moved up into an empty goal 1 is shown there from now on.
    fields.hasGoal1 = fields.hasGoal1 || fields.header.goals[0].type != levels::target::None;
    fields.redraw.goals = {true, true, true};
    const size_t cells = static_cast<size_t>(board.width() * board.height());
    // Cuts off the blocks of the previous save while keeping the header and the painted cells, so
    // repeated saves do not pile up blocks. A 9 by 9 board leaves HeaderLength + 81 values.
    array.resize(levels::HeaderLength + cells);
    if (goalsLeft) {
        fields.header.levelType = header.levelType;
        // Counted from the version that was opened, not from the array: a level opened at 7 is
        // written as 8 however often it is saved.
        header.levelVersion = fields.openedVersion + 1;
        header.seedCounter = 0;
        header.legacy = false;
        levels::writeHeader(header, array);
    }
    levels::LevelBody body;
    body.blocks = Blocks(board).collect();
    levels::LevelArray tail;
    levels::appendBody(body, {std::begin(blockOrder), std::end(blockOrder)}, tail);
    array.insert(array.end(), tail.begin(), tail.end());
    platform::trace("saved: {}", levels::formatLevelArray(array));
    return goalsLeft;
}

}  // namespace editor
