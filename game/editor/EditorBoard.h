// The board of the level being edited, as plain values: each cell's piece with its marks, sauce and
// cage, the belts and the portals, built from the working level array and changed by the brushes and
// keys. Every change of a cell code goes into the working array at once; the blocks wait for the save.
// Nothing here is played: no matches, no falls, no random colours.
#pragma once

#include <optional>
#include <vector>

#include "game/board/Card.h"
#include "game/board/Features.h"
#include "game/editor/Belts.h"
#include "game/editor/BoardChanges.h"
#include "game/editor/LevelFields.h"
#include "game/editor/Portals.h"
#include "game/levels/LevelBody.h"

namespace editor {

struct EditorCell {
    board::CardPtr piece;     // kind 0 when the cell holds none; 98 while caged, its own kind in type0
    bool random = false;      // the piece stands for a random colour and shows the random marker
    bool randomBomb = false;  // a time bomb on a random piece: its mark carries four small bombs
    std::optional<board::Sous> sauce;
    bool cage = false;
};

class EditorBoard {
public:
    static constexpr int firstBombTime = 10, mostBombTime = 100;
    static constexpr int noPieceColumn = 9;  // leftItem when no cell holds a piece
    // The colour a random cell's faint piece has: 5 as read, 1 as painted; a random bomb is white.
    static constexpr int builtRandomKind = 5, paintedRandomKind = 1, randomBombKind = 5;

    EditorBoard(levels::LevelArray& array, LevelFields& fields) : array_(array), fields_(fields) {}
    void setChanges(BoardChanges* changes);

    // Builds the board from the working array, which must be in the current form.
    void build();

    int width() const { return width_; }
    int height() const { return height_; }
    bool inside(Cell cell) const {
        return cell.row >= 0 && cell.row < height_ && cell.column >= 0 && cell.column < width_;
    }
    const EditorCell& at(Cell cell) const { return cells_.at(cell.row, cell.column); }
    int code(Cell cell) const;
    // Whether the cell's piece is drawn (its kind is not 0).
    bool hasPiece(Cell cell) const { return at(cell).piece->type != 0; }

    // The brush on a cell, then the fish and blowfish recount.
    void paint(int brush, Cell cell);
    // The arrow keys over a cell: a time bomb's counter goes up or down (true), else the piece steps (false).
    bool arrow(Cell cell, bool up);
    // Shift and =: a plus mark comes or goes; a time bomb keeps its counter and picture.
    void togglePlus(Cell cell);
    // The portal keys: the path being drawn ends; then, on a cell with a piece, the key acts.
    void portalKey(Cell cell, bool exit, bool remove);

    const Belts& belts() const { return belts_; }
    Belts& belts() { return belts_; }
    const Portals& portals() const { return portals_; }
    Portals& portals() { return portals_; }

    int sousN = 0, cageN = 0;
    std::vector<levels::BlockEntry> fallArr;  // the spawn rules exactly as read
    int leftItem = noPieceColumn;
    int lastBombTime = firstBombTime;

private:
    EditorCell& cell(Cell c) { return cells_.at(c.row, c.column); }
    void setCode(Cell c, int value);
    void readCells(const levels::LevelBody& body);
    void readBlock(const levels::LevelBlock& block);
    void newPiece(Cell c, int kind, bool random);
    void clean(Cell c, bool removeSauce);
    void liftSauce(Cell c);
    void laySauce(Cell c, int layers);
    void addTimer(Cell c, int counter, bool randomBomb);
    void addPlus(Cell c);
    void setCage(Cell c, bool on);
    void step(Cell c, int d);
    void paintPiece(int code, Cell c);
    void paintBomb(int brush, Cell c);
    void recountCreatures(int before, int after);
    int count(int kind) const;
    void changed(Cell c);

    levels::LevelArray& array_;
    LevelFields& fields_;
    BoardChanges* changes_ = nullptr;
    int width_ = 0, height_ = 0;
    board::Grid<EditorCell> cells_;
    Belts belts_;
    Portals portals_;
};

}  // namespace editor
